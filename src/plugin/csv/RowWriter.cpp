#include "plugin/csv/RowWriter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/FormatWide.h"

using namespace std::literals;
using qo::kbl::String;
using qo::util::conv::TimeRecord;

namespace {

constexpr std::u16string_view kNeverInACell = u"\r\n\0"sv;

void Require(bool condition) {
  if (!condition) throw Holdrix::cErrCodeVu::InvalidState;
}

bool ContainsAny(std::u16string_view text, const file::CharacterSet& set) {
  return text.find_first_of(set.Members()) != text.npos;
}

TimeRecord RecordOf(const Timestamp& time) {
  uint16_t year, month, day, hour, minute, second, ms, us, ns;
  time.GetDateTime(year, month, day, hour, minute, second, ms, us, ns);
  // A fraction rounded up to 1 would be written as none at all.
  const double fraction = std::min(time.GetFraction(), std::nextafter(1.0, 0.0));
  return {year, month, day, hour, minute, second, fraction};
}

}  // namespace

TableSyntax::TableSyntax(const CsvSettings& settings)
    : delimiters(settings.GetDelimiters()),
      trimmed(settings.GetTrimCharacters()),
      comments(settings.GetCommentCharacters()) {
  if (settings.IsStringSignSet() && !settings.IsModelForm()) quote = settings.GetStringSign();
}

RowWriter::RowWriter(file::ICsvBlock& reader, const TableSyntax& syntax, Lines lines)
    : reader_(reader),
      syntax_(syntax),
      lines_(lines),
      out_(Adopt(reader.CreateOStream())),  // throws if there is no delimiter
      delimiter_(syntax.delimiters.Lowest()),
      checksNumbers_(CanNumbersInterfere()) {
  Require(AsRead(String(1, delimiter_))[0] == delimiter_);
}

void RowWriter::WriteEmpty() {
  AdmitAsRead({}, std::nullopt);
  out_->WriteEmpty();
}

void RowWriter::Write(int16_t value) {
  AdmitInteger(value);
  out_->WriteInt16(value);
}

void RowWriter::Write(int32_t value) {
  AdmitInteger(value);
  out_->WriteInt32(value);
}

void RowWriter::Write(int64_t value) {
  AdmitInteger(value);
  out_->WriteInt64(value);
}

void RowWriter::Write(double value) {
  if (!std::isfinite(value)) return WriteEmpty();
  if (checksNumbers_) {
    String text = FormattedNumber(u"%.15g", value).CStr();
    std::replace(text.Begin(), text.End(), u'.', reader_.GetDecimalPoint());
    Admit(text, std::nullopt);
  } else {
    AdmitHarmless();
  }
  out_->WriteDouble(value);
}

void RowWriter::Write(const Timestamp& value) {
  if (!value.IsSet()) return WriteEmpty();
  const TimeRecord record = RecordOf(value);
  Admit(reader_.GetTimeFormat()->Format(record), std::nullopt);
  out_->WriteTime(record);
}

void RowWriter::Write(const String& value) {
  Admit(value, syntax_.quote);
  out_->WriteString(value);
}

void RowWriter::EndRow() {
  while (isEmptyLine_) WriteEmpty();
  cells_ = 0;
  isEmptyLine_ = true;
  swallowsDelimiter_ = false;
}

// In any sensible dialect no number can break the table, and none needs to be looked at.
bool RowWriter::CanNumbersInterfere() const {
  const std::u16string_view leading = u"0123456789-";
  const std::u16string anywhere = std::u16string(leading) + u"+e" + reader_.GetDecimalPoint();
  return ContainsAny(leading, syntax_.comments) || ContainsAny(leading, syntax_.trimmed) ||
         ContainsAny(anywhere, syntax_.delimiters) ||
         anywhere.find_first_of(kNeverInACell) != anywhere.npos;
}

void RowWriter::AdmitInteger(int64_t value) {
  if (checksNumbers_) return Admit(FormattedNumber(u"%I64i", value).CStr(), std::nullopt);
  AdmitHarmless();
}

void RowWriter::AdmitHarmless() {
  Require(!swallowsDelimiter_);
  isEmptyLine_ = false;
  ++cells_;
}

void RowWriter::Admit(const String& text, std::optional<char16_t> quote) {
  const bool isAscii = std::ranges::all_of(text.View(), [](char16_t ch) { return ch < 0x80; });
  if (isAscii) return AdmitAsRead(text.View(), quote);
  AdmitAsRead(AsRead(text).View(), quote);
}

// A code page replaces what it lacks, and the replacement may be a delimiter.
String RowWriter::AsRead(const String& text) const {
  if (reader_.GetEncoding() == file::CsvEncoding::Utf16) return text;
  return String(qo::kbl::LocalString(text));
}

void RowWriter::AdmitAsRead(std::u16string_view text, std::optional<char16_t> quote) {
  Require(text.find_first_of(kNeverInACell) == text.npos);
  // A quote in the text ends the protection.
  const size_t protectedLength = quote ? std::min(text.find(*quote), text.size()) : 0;
  Require(!ContainsAny(text.substr(protectedLength), syntax_.delimiters));

  if (cells_ == 0 && lines_ == Lines::Data) {
    Require(!syntax_.comments.Contains(quote ? *quote : text.empty() ? delimiter_ : text[0]));
  }

  const bool isBlank = !quote && text.find_first_not_of(syntax_.trimmed.Members()) == text.npos;
  if (!isBlank) return AdmitHarmless();
  swallowsDelimiter_ = syntax_.trimmed.Contains(delimiter_);
  isEmptyLine_ = cells_++ == 0 && text.empty();
}
