/*
 * Checks each cell before it joins a row, so that the text is read back as the same cells, and
 * refuses with InvalidState what would not be. A Write method works out the characters a reader
 * will see, has them tested against the syntax and the row so far, and then passes the value to
 * the output stream. The row state carries over from cell to cell until EndRow tests the end of
 * the row and clears it; the line break is a separate call.
 */
#include "plugin/csv/RowWriter.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/FormatWide.h"
#include "platform/CodePage.h"

using namespace std::literals;
using qo::kbl::String;
using qo::util::conv::TimeRecord;

namespace {

// The sv suffix keeps the NUL within the length of 3; a view made from a plain pointer would end
// before it.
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
      comments(settings.GetCommentCharacters()),
      quotesTexts(settings.IsStringSignSet() && !settings.IsModelForm()) {
  if (settings.IsStringSignSet()) quote = settings.GetStringSign();
}

// The output stream is made before the lowest delimiter is asked for, so an empty set has thrown
// by then. The syntax is held by reference and must outlive the writer.
RowWriter::RowWriter(file::ICsvBlock& reader, const TableSyntax& syntax, Lines lines)
    : reader_(reader),
      syntax_(syntax),
      lines_(lines),
      out_(Adopt(reader.CreateOStream())),  // throws if there is no delimiter
      delimiter_(syntax.delimiters.Lowest()),
      quotesProtect_(DoQuotesProtect()),
      swallowsDelimiter_(syntax.trimmed.Contains(delimiter_)),
      swallowsLineEnd_(syntax.trimmed.Contains(u'\r') && syntax.trimmed.Contains(u'\n')),
      checksNumbers_(CanNumbersInterfere()) {
  Require(IsReadAsWritten(delimiter_));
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
    // Checked in the form a reader meets: 1234.5 with ',' as decimal point is tested as "1234,5".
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
  if (!syntax_.quotesTexts) {
    Admit(value, std::nullopt);
  } else if (quotesProtect_) {
    Admit(value, syntax_.quote);
  } else {
    // Quotes that do not protect are ordinary characters of the cell: if the quote is also
    // trimmed, a;b is refused where ';' is a delimiter, quotes or not.
    const String sign(1, *syntax_.quote);
    Admit(sign + value + sign, std::nullopt);
  }
  out_->WriteString(value);
}

// A row without cells gets two empty ones, hence one delimiter: the first leaves isEmptyLine_
// true, the second clears it. A row with one empty cell gets one more.
void RowWriter::EndRow() {
  while (isEmptyLine_) WriteEmpty();
  Require(!(endsInBlank_ && (swallowsLineEnd_ || (swallowsDelimiter_ && hasValue_))));
  cells_ = 0;
  isEmptyLine_ = true;
  hasValue_ = false;
  endsInBlank_ = false;
}

bool RowWriter::IsReadAsWritten(char16_t ch) const {
  return kNeverInACell.find(ch) == kNeverInACell.npos && AsRead(String(1, ch))[0] == ch;
}

bool RowWriter::LeavesQuoteOpen(std::u16string_view text) const {
  if (!syntax_.quote) return false;
  const size_t first = text.find_first_not_of(syntax_.trimmed.Members());
  // True if the quote that starts the text is also its last: "abc stays open, while "abc" closes
  // and ab"c does not begin with one.
  return first != text.npos && text.rfind(*syntax_.quote) == first;
}

// To a reader, a character with a second meaning is no quote.
bool RowWriter::DoQuotesProtect() const {
  const std::optional<char16_t> quote = syntax_.quote;
  return quote && !syntax_.trimmed.Contains(*quote) && !syntax_.delimiters.Contains(*quote) &&
         IsReadAsWritten(*quote);
}

// In any sensible dialect no number can break the table, and none needs to be looked at.
bool RowWriter::CanNumbersInterfere() const {
  // Comments, trimming and quotes matter where a number begins, a delimiter anywhere in it: 'e' as
  // a delimiter would split 1e+20.
  const std::u16string_view leading = u"0123456789-";
  const std::u16string anywhere = std::u16string(leading) + u"+e" + reader_.GetDecimalPoint();
  return ContainsAny(leading, syntax_.comments) || ContainsAny(leading, syntax_.trimmed) ||
         ContainsAny(anywhere, syntax_.delimiters) ||
         (syntax_.quote && leading.find(*syntax_.quote) != leading.npos) ||
         !IsReadAsWritten(reader_.GetDecimalPoint());
}

void RowWriter::AdmitInteger(int64_t value) {
  if (checksNumbers_) return Admit(FormattedNumber(u"%I64i", value).CStr(), std::nullopt);
  AdmitHarmless();
}

void RowWriter::AdmitHarmless() {
  // With tab both delimiter and trimmed, an empty cell and a 5 would put a tab before the 5; a
  // reader trims it away and finds 5 in the first column.
  Require(!(endsInBlank_ && swallowsDelimiter_));
  isEmptyLine_ = endsInBlank_ = false;
  hasValue_ = true;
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
  if (reader_.GetEncoding() != file::CsvEncoding::Ansi) return String(qo::kbl::LocalString(text));

  // ANSI is written in 1252, a byte for each unit, whichever code page the system reads it in.
  std::string bytes(text.Length(), '\0');
  const auto [error, length] =
      platform::Narrow(platform::CodePage::Windows1252, text.View(), bytes.data(),
                       qo::kbl::NumericCast<int32_t>(bytes.size()));
  Require(error == platform::Error::None);
  return {bytes.data(), bytes.data() + length};
}

void RowWriter::AdmitAsRead(std::u16string_view text, std::optional<char16_t> quote) {
  Require(text.find_first_of(kNeverInACell) == text.npos);
  if (quote) {
    Require(text.find(*quote) == text.npos);  // nothing escapes it, so it would end the text
  } else {
    Require(!ContainsAny(text, syntax_.delimiters) && !LeavesQuoteOpen(text));
  }

  if (cells_ == 0 && lines_ == Lines::Data) {
    // What opens the line is the quote, or the delimiter if the first cell is empty, or else the
    // text's own first character.
    Require(!syntax_.comments.Contains(quote ? *quote : text.empty() ? delimiter_ : text[0]));
  }

  const bool isBlank = !quote && text.find_first_not_of(syntax_.trimmed.Members()) == text.npos;
  if (!isBlank) return AdmitHarmless();
  // A blank after a blank passes here, since a row of nothing but blanks may still do; EndRow
  // decides, knowing whether the row has a value.
  endsInBlank_ = true;
  isEmptyLine_ = cells_++ == 0 && text.empty();
}
