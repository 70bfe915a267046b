/*
 * Infers column types by trying to parse the text of the cells. GuessColumnTypes pulls raw fields
 * from the block, GuessCellType classifies each one as integer, floating-point number, time or
 * plain text, in that order, and Merge folds the result into the type of the column. Times are
 * recognised by a round trip: a pattern parses the text, formats the result, and matches if the
 * original text is found in it.
 */
#include "util/textfiles/CvsDataTypeGuesser.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "common/ParseInteger.h"
#include "util/binaryfiles/Exception.h"
#include "util/conv/DecimalScanner.h"
#include "util/textfiles/FieldConversion.h"

namespace qo::util::file {
namespace {

// Works on a copy, because the decimal point is replaced: with ',' the text "1,5" is scanned as
// "1.5". What follows the number must be blank, so "12.5V" is no number.
bool IsFloatingPoint(std::u16string text, char16_t decimalPoint) {
  std::ranges::replace(text, decimalPoint, u'.');
  const char16_t* end = nullptr;
  conv::WideStringToDoubleEnd(text.c_str(), &end);
  return IsBlankTail(end);
}

bool Contains(std::u16string_view whole, std::u16string_view part) {
  return whole.find(part) != whole.npos;
}

kbl::String WithFraction(conv::ITimeFormat& format, conv::TimeRecord time, double fraction) {
  time.fraction = fraction;
  return format.Format(time);
}

// Whether `text` is part of `written`, the text of `time`, once zeros are added to its fraction.
bool ContainsWithZeros(conv::ITimeFormat& format, const conv::TimeRecord& time,
                       std::u16string_view written, std::u16string_view text) {
  // Two fractions that differ in every digit show where the pattern puts it.
  std::u16string padded(WithFraction(format, time, 1.0 / 9).View());
  const kbl::String other = WithFraction(format, time, 2.0 / 9);
  // The first mismatch is where the fraction starts, and the second search stops where the texts
  // agree again. For "12:30:45.111" and "12:30:45.222", start is 9 and width is 3. A pattern
  // without a fraction gives equal texts and a width of 0.
  const auto first = std::ranges::mismatch(padded, other.View());
  const auto last = std::ranges::mismatch(first.in1, padded.end(), first.in2, other.View().end(),
                                          std::ranges::not_equal_to());
  const auto start = static_cast<size_t>(first.in1 - padded.begin());
  const auto width = static_cast<size_t>(last.in1 - first.in1);
  if (width == 0) return false;

  padded.erase(start, width);
  // The real fraction may have another width than the two probes, so its length comes from what
  // `written` has beyond the rest. If `written` is "12:30:45.500", three digits go back in; the
  // text "12:30:45.50000" then needs two more zeros and matches.
  const size_t digits = written.size() - std::min(written.size(), padded.size());
  if (digits > 0) padded.insert(start, written.substr(start, digits));

  size_t zeros = text.size() - std::min(text.size(), padded.size());  // fewer cannot hold the text
  for (padded.insert(start + digits, zeros, u'0'); zeros <= text.size(); ++zeros) {
    // Without added zeros this would only repeat the search that Reproduces has already made.
    if (zeros > 0 && Contains(padded, text)) return true;
    padded.insert(start + digits, 1, u'0');
  }
  return false;
}

// Spares a long text from being parsed by pattern after pattern.
bool IsTooLongFor(const kbl::String& pattern, std::u16string_view text) {
  // A pattern of 19 characters allows texts of up to 19 * 11 + 100 = 309 characters.
  constexpr size_t kLongestField = 11;  // for one letter of the pattern: "-2147483648"
  constexpr size_t kMostTrailingZeros = 100;
  return text.size() > pattern.Length() * kLongestField + kMostTrailingZeros;
}

// Parsing alone is not enough: characters of the text that the pattern ignores or changes are
// missing from what it writes, and so rule the pattern out. The padded search is costlier and runs
// only if the text has a zero.
bool Reproduces(const kbl::String& pattern, std::u16string_view text) {
  if (IsTooLongFor(pattern, text)) return false;
  const auto format = Adopt(conv::CreateTimeFormat(pattern));
  const conv::TimeRecord time =
      format->ParseChars(text.data(), kbl::NumericCast<uint32_t>(text.size()));
  const kbl::String written = format->Format(time);
  return Contains(written.View(), text) ||
         (Contains(text, u"0") && ContainsWithZeros(*format, time, written.View(), text));
}

// An Int32 column takes the type of the next cell that differs, and a Float64 column stays so when
// an Int32 follows. Float64 with Time gives String, which no later cell changes.
FileDataType Merge(FileDataType column, FileDataType cell) {
  using enum FileDataType;
  if (cell == column || cell == Undetermined) return column;
  if (column == Undetermined || column == Int32) return cell;
  return column == Float64 && cell == Int32 ? Float64 : String;
}

}  // namespace

bool IsBlankTail(const char16_t* text) noexcept {
  return kbl::ViewOf(text).find_first_not_of(u" \t") == std::u16string_view::npos;
}

namespace CvsDataTypeGuesser {

void GuessColumnTypes(ICsvBlock* block, uint64_t lineCount,
                      const CoTaskVector<kbl::String>& formats, CoTaskVector<FileDataType>& types,
                      uint64_t& formatIndex) {
  if (!block) throw tStatus::InvalidState;
  formatIndex = formats.Size() - 1;
  types.Clear();

  CharVector text;
  // The block already stands in the first line, so NextLine is called only from the second on, and
  // never after the last one wanted.
  for (uint64_t line = 0; line < lineCount && (line == 0 || block->NextLine()); ++line) {
    for (uint32_t column = 0;; ++column) {
      const CsvStatus status = block->ReadRawValue(text);
      if (status == CsvStatus::NoField) break;
      // A later line with more fields than those before it adds columns here, even for empty
      // fields.
      if (column == types.Size()) types.PushBack(FileDataType::Undetermined);
      if (status == CsvStatus::Empty) continue;

      uint64_t index = 0;
      const auto cell = GuessCellType(text.Begin(), formats, index, block->GetDecimalPoint());
      // One index serves all columns, so the lowest match of any of them wins.
      if (cell == FileDataType::Time) formatIndex = std::min(formatIndex, index);
      types.At(column) = Merge(types.At(column), cell);
    }
  }
}

FileDataType GuessCellType(const char16_t* text, const CoTaskVector<kbl::String>& formats,
                           uint64_t& formatIndex, char16_t decimalPoint) {
  using enum FileDataType;
  const std::u16string_view view = kbl::ViewOf(text);
  if (view.empty()) return Undetermined;
  // The whole text must be used up: "12.5" leaves ".5" and goes on to the next test, while
  // "3000000000" saturates and becomes Float64. Numbers are tested before times, so a bare "2024"
  // never counts as a time.
  if (const auto integer = ParseInteger<int32_t>(view); IsBlankTail(text + integer.length)) {
    return integer.saturated ? Float64 : Int32;
  }
  if (IsFloatingPoint(text, decimalPoint) || NonFiniteValue(view)) return Float64;
  return MatchTimeFormat(text, formats, formatIndex) ? Time : String;
}

bool MatchTimeFormat(const char16_t* text, const CoTaskVector<kbl::String>& formats,
                     uint64_t& index) {
  const std::u16string_view view = kbl::ViewOf(text);
  // A "-" that stands for a missing number is part of most written times, but is none.
  if (std::ranges::none_of(view, IsDigit<char16_t>) || formats.IsEmpty()) return false;
  // The first match wins, so the order of the patterns matters. Without a match, the index becomes
  // the number of patterns, which is no valid position.
  const auto* match = std::ranges::find_if(
      formats, [&](const kbl::String& pattern) { return Reproduces(pattern, view); });
  index = static_cast<uint64_t>(match - formats.begin());
  return match != formats.end();
}

uint64_t GetTimeFormatIndex(const kbl::String& text, const CoTaskVector<kbl::String>& formats) {
  if (uint64_t index = 0; MatchTimeFormat(text.CStr(), formats, index)) return index;
  throw Exception(tStatus::UnknownType, u"Unable to determine time format string!");
}

}  // namespace CvsDataTypeGuesser
}  // namespace qo::util::file
