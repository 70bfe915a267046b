/*
 * Reads fields, lines and single characters of a CSV file through a tokenizer and hands them out
 * as strings, positions and statuses. The settings live in one configuration: replacing a
 * character set also reconfigures the tokenizer, while number settings go straight to the numeric
 * format and the time pattern to a time format made on first use. Reads move forward through the
 * file, so the order of calls decides what each one gets, and a seek restarts the tokenizer.
 */
#include "util/textfiles/CsvBlockImp.h"

#include <algorithm>
#include <limits>
#include <string>

#include "common/WStringUtilities.h"
#include "util/textfiles/CsvOStreamImp.h"

namespace qo::util::file {
namespace {

constexpr double kLastOldTimeFormatVersion = 1.3;
constexpr const char16_t* kNoTimeFormatter = u"Unable to create time string formater!";

CsvConfigImp DefaultConfig(CsvEncoding encoding, char16_t delimiter) {
  CsvConfigImp config;
  config.delimiters = CharacterSet({&delimiter, 1});
  // The view leaves out the terminating NUL of the literal, which a span over the bare array would
  // add to the set as a third line end.
  config.lineEndChars = CharacterSet(std::u16string_view(u"\n\r"));
  config.numericFormat = Adopt(conv::CreateNumericFormat());
  config.encoding = encoding;
  return config;
}

// Never gives NoField, so ReadLine and ReadChars tell a caller only whether there is text.
CsvStatus StatusOf(const kbl::String& text) {
  return text.IsEmpty() ? CsvStatus::Empty : CsvStatus::Value;
}

}  // namespace

ICsvBlock* CreateCsvBlock(IFileIO* file, CsvEncoding encoding, uint64_t startPosition,
                          char16_t delimiter) {
  return ReportingShortage(u"Unable to create ICsvBlock!", [&] {
    return new CsvBlockImp(file, encoding, startPosition, delimiter, CsvBlockImp::kCurrentVersion);
  });
}

CsvBlockImp::CsvBlockImp(IFileIO* file, CsvEncoding encoding, uint64_t startPosition,
                         char16_t delimiter, double version)
    : version_(version),
      config_(DefaultConfig(encoding, delimiter)),
      tokenizer_(config_, file, encoding, startPosition) {}

// The one way by which the setters change a character set, so that none of them can leave the
// tokenizer working with the old one. The former members are dropped, not added to.
void CsvBlockImp::Replace(CharacterSet& set, std::span<const char16_t> members) {
  set = CharacterSet(members);
  tokenizer_.Reconfigure();
}

void CsvBlockImp::SetDelimiters(const CharVector& delimiters) {
  Replace(config_.delimiters, delimiters);
}

void CsvBlockImp::SetLineEndChars(const CharVector& lineEnds) {
  Replace(config_.lineEndChars, lineEnds);
}

void CsvBlockImp::SetTrimCharacters(const CharVector& trimmed) {
  Replace(config_.trimChars, trimmed);
}

void CsvBlockImp::SetStringSign(char16_t quote) { Replace(config_.stringSigns, {&quote, 1}); }

void CsvBlockImp::SetCommentCharacters(const CharVector& signs) {
  Replace(config_.commentChars, signs);
}

void CsvBlockImp::SetCommentCharacter(char16_t sign) { Replace(config_.commentChars, {&sign, 1}); }

void CsvBlockImp::SetThousandsSeparator(char16_t separator) {
  config_.numericFormat->SetThousandsSeparator(separator);
}

void CsvBlockImp::SetExponentDelimiter(char16_t letter) {
  config_.numericFormat->SetExponentDelimiter(letter);
}

void CsvBlockImp::SetDecimalPoint(char16_t point) { config_.numericFormat->SetDecimalPoint(point); }

char16_t CsvBlockImp::GetDecimalPoint() const { return config_.numericFormat->GetDecimalPoint(); }

void CsvBlockImp::SetNoValueString(const CharVector& marker) {
  // The marker is kept in lower case, so text has to be lowered likewise before it is compared
  // with this.
  config_.noValue = std::u16string(marker.begin(), marker.end());
  std::ranges::transform(config_.noValue, config_.noValue.begin(), ToLowerAscii);
}

void CsvBlockImp::SetTimeFormat(const kbl::String& pattern) {
  // The version matters only when there is no format yet. An existing one, even if it came through
  // SetTimeFormatter, is given the new pattern and keeps its own rules.
  if (!config_.timeFormat) {
    config_.timeFormat.Reset(ReportingShortage(kNoTimeFormatter, [&] {
      // 1.3 itself still gets the old rules, as the comparison is strict.
      return version_ > kLastOldTimeFormatVersion ? conv::CreateTimeFormat(pattern)
                                                  : conv::CreateTimeFormat_1_3(pattern);
    }));
  } else if (!config_.timeFormat->SetFormat(pattern)) {
    // Dropping the format that refused the pattern lets the next call create a new one.
    // TimeFormatBase accepts every pattern, so only another implementation of ITimeFormat leads
    // here.
    config_.timeFormat.Reset();
    throw Exception(tStatus::BadFormatter, kNoTimeFormatter);
  }
}

void CsvBlockImp::SetTimeFormatter(conv::ITimeFormat* format) {
  config_.timeFormat = CountedPtr(format);
}

void CsvBlockImp::Seek(uint64_t position) {
  tokenizer_.Restart();
  tokenizer_.Stream().Seek(position);
}

void CsvBlockImp::SeekCached(uint64_t position) noexcept {
  tokenizer_.Restart();
  tokenizer_.Stream().SeekCached(position);
}

// Returns less than `count` if SkipLine fails before that many lines are passed.
uint64_t CsvBlockImp::SkipLinesCount(uint64_t count) {
  uint64_t skipped = 0;
  while (skipped < count && tokenizer_.SkipLine()) ++skipped;
  return skipped;
}

// An empty field still counts as a value here; only NoField ends the sequence.
bool CsvBlockImp::NextValue(uint64_t& position, uint16_t& length) {
  return ReadToken(position, length) != CsvStatus::NoField;
}

CsvStatus CsvBlockImp::ReadToken(uint64_t& position, uint16_t& length) {
  const Field field = tokenizer_.ReadField();
  position = field.position;
  // The interface has 16 bits for the length, so a field of 70000 characters is reported with
  // 65535 instead of the 4464 that a bare cast would leave.
  length =
      static_cast<uint16_t>(std::min<uint64_t>(field.length, std::numeric_limits<uint16_t>::max()));
  return field.status;
}

CsvStatus CsvBlockImp::SkipTypedValue(FileDataType type) {
  const CsvStatus status = tokenizer_.ReadField().status;
  // For a string, emptiness is a value too, as it is in ReadString. For other types an empty field
  // stays Empty, and so becomes one whose text HoldsValue rejects.
  if (type == FileDataType::String) return status == CsvStatus::Empty ? CsvStatus::Value : status;
  if (status != CsvStatus::Value) return status;
  return HoldsValue(config_, tokenizer_.GetToken().Head(), type) ? CsvStatus::Value
                                                                 : CsvStatus::Empty;
}

CsvStatus CsvBlockImp::ReadString(kbl::String& value) {
  const Field field = tokenizer_.ReadField();
  if (field.status == CsvStatus::NoField) return field.status;
  // Declared out here because the view from TextOf may refer to it, so it has to live until the
  // text has been assigned.
  std::u16string overflow;
  const std::u16string_view text = tokenizer_.TextOf(field, overflow);
  ReportingShortage(kReadShortage, [&] { value = kbl::ViewOf(text.data(), text.size()); });
  return CsvStatus::Value;
}

void CsvBlockImp::ReadStringAt(uint64_t position, uint16_t length, kbl::String& value) {
  // Adds to what `value` already holds, unlike ReadString, which replaces it.
  ReportingShortage(kReadShortage, [&] { value.Append(tokenizer_.ReadAt(position, length)); });
}

CsvStatus CsvBlockImp::ReadRawValue(CharVector& text) {
  const Field field = tokenizer_.ReadField();
  if (field.status != CsvStatus::Value) return field.status;
  ReportingShortage(kReadShortage, [&] {
    // Filled apart and swapped in last, so `text` keeps its old content if an exception leaves
    // this block early.
    CharVector raw;
    raw.Resize(kbl::NumericCast<uint32_t>(tokenizer_.GetToken().Length() + 1));
    std::u16string overflow;
    std::ranges::copy(tokenizer_.TextOf(field, overflow), raw.begin());
    text.Swap(raw);
  });
  return CsvStatus::Value;
}

CsvStatus CsvBlockImp::ReadLine(kbl::String& text, uint32_t maxChars) {
  ReportingShortage(kReadShortage, [&] { text = tokenizer_.ReadLine(maxChars); });
  return StatusOf(text);
}

CsvStatus CsvBlockImp::ReadChars(kbl::String& text, uint32_t count) {
  bool ended = false;
  // The count is tested before the read, so no character beyond it is taken from the stream. After
  // a NUL the loop goes on reading but stores nothing: with a count of 5, "ab", NUL, "cd" adds
  // "ab" and still moves the stream by five.
  for (char16_t ch = 0; count > 0 && tokenizer_.Stream().ReadChar(ch); --count) {
    ended = ended || ch == u'\0';
    if (!ended) ReportingShortage(kReadShortage, [&] { text.Append(ch); });
  }
  return StatusOf(text);
}

ICsvOStream* CsvBlockImp::CreateOStream() {
  // The stream is given the block's own configuration, with the delimiters and formats set so far.
  return ReportingShortage(u"No memory lft to create ICsvOStream!",
                           [&] { return new CsvOStreamImp(config_); });
}

}  // namespace qo::util::file
