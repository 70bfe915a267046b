#include "util/conv/TimeParser.h"

#include <algorithm>
#include <span>
#include <utility>

#include "common/ParseInteger.h"
#include "common/WStringUtilities.h"
#include "util/conv/DecimalScanner.h"

namespace qo::util::conv {
namespace {

using Text = std::u16string_view;
using Runs = std::span<const TimeRun>;

// The pieces of a text. Piece i belongs to run i; those beyond the last run are dropped.
class Pieces {
 public:
  explicit Pieces(std::span<Text> room) noexcept : room_(room) {}

  void Add(Text piece) noexcept {
    if (count_ < room_.size()) room_[count_++] = piece;
  }

  // Makes the next piece that of `run`.
  void ContinueAt(size_t run) noexcept {
    while (count_ < run) room_[count_++] = {};
    count_ = run;
  }

  std::span<const Text> All() const noexcept { return room_.first(count_); }

 private:
  std::span<Text> room_;
  size_t count_ = 0;
};

// As much of it as there is.
Text Take(Text& text, size_t length) noexcept {
  const Text taken(text.data(), std::min(length, text.size()));
  text.remove_prefix(taken.size());
  return taken;
}

template <typename Predicate>
Text TakeWhile(Text& text, Predicate belongs) noexcept {
  size_t length = 0;
  while (length < text.size() && belongs(text[length])) ++length;
  return Take(text, length);
}

void CutByWidth(Runs runs, Text text, Pieces& pieces) noexcept {
  for (const TimeRun& run : runs) {
    // A fraction may be short: it is written without its trailing zeros.
    if (text.size() < run.text.size() && run.field != TimeField::Fraction) return;
    pieces.Add(Take(text, run.text.size()));
  }
}

enum class HalfOfDay : uint8_t { Unknown, Am, Pm };

constexpr HalfOfDay HalfOfDayFrom(char16_t letter) noexcept {
  const char16_t lower = ToLowerAscii(letter);
  return lower == u'a' ? HalfOfDay::Am : lower == u'p' ? HalfOfDay::Pm : HalfOfDay::Unknown;
}

// Whether the runs from `run` on are a field, a separator, a fraction and more, and the text goes
// from the field straight to that rest, with `next`. So a whole second is written.
bool OmitsFraction(Runs runs, size_t run, char16_t next) noexcept {
  if (run + 3 >= runs.size() || runs[run + 2].field != TimeField::Fraction) return false;
  if (runs[run].field == TimeField::Literal || runs[run + 1].text[0] == next) return false;
  const TimeRun& rest = runs[run + 3];
  return rest.field == TimeField::AmPm ? HalfOfDayFrom(next) != HalfOfDay::Unknown
                                       : rest.text[0] == next;
}

// As the blank of ", " does: no digits are due in front of it.
bool ContinuesLiteral(Runs runs, size_t run) noexcept {
  return runs[run].field == TimeField::Literal && runs[run - 1].field == TimeField::Literal;
}

// Each separator is looked for among the runs to come, and the digits before it go to the run
// before the one found. After a separator that the pattern lacks, the pieces just follow in order.
void CutAtSeparators(Runs runs, TimeRules rules, Text text, Pieces& pieces) noexcept {
  for (size_t run = 0; !text.empty();) {
    Text digits = TakeWhile(text, [](char16_t ch) { return IsDigit(ch); });
    if (text.empty()) return pieces.Add(digits);

    const char16_t next = text[0];
    if (!digits.empty() && OmitsFraction(runs, run, next)) {
      pieces.ContinueAt(run);
      pieces.Add(std::exchange(digits, u"0"));
      pieces.ContinueAt(run += 2);
    }
    if (!digits.empty() && rules == TimeRules::Current) ++run;

    Text separator, passedOver;
    if (run < runs.size() && runs[run].field == TimeField::AmPm) {
      separator = Take(text, runs[run++].text.size());
      passedOver = Take(text, 1);
    } else {
      separator = TakeWhile(text, [next](char16_t ch) { return ch == next; });
      while (run < runs.size() && runs[run].text != separator) ++run;
      if (run < runs.size() && run > 0) {
        pieces.ContinueAt(digits.empty() && ContinuesLiteral(runs, run) ? run : run - 1);
      }
      ++run;
    }
    if (!digits.empty()) pieces.Add(digits);
    pieces.Add(separator);
    if (run < runs.size() && runs[run].text == passedOver) pieces.Add(passedOver);
  }
}

constexpr int32_t WithCentury(int32_t year) noexcept {
  return year < 0 || year > 100 ? year : year + (year < 60 ? 2000 : 1900);
}

constexpr int32_t SaturatedSum(int32_t a, int32_t b) noexcept {
  return static_cast<int32_t>(std::clamp<int64_t>(int64_t{a} + b, INT32_MIN, INT32_MAX));
}

struct Converted {
  TimeRecord time;
  bool anyNumber = false;  // whether a field of the pattern had one
};

// The number that a piece of no more than nine digits spells, as ParseInteger reads it.
constexpr ParsedInteger<int32_t> DigitsOf(Text piece) noexcept {
  int32_t number = 0;
  for (const char16_t digit : piece) number = number * 10 + (digit - u'0');
  return {number, piece.size()};
}

// `allDigits` tells that each field's piece holds nothing but digits.
Converted Convert(const TimePattern& pattern, std::span<const Text> pieces,
                  bool allDigits) noexcept {
  TimeRecord time;
  bool anyNumber = false;
  HalfOfDay half = HalfOfDay::Unknown;
  for (size_t i = 0; i < pieces.size(); ++i) {
    const Text piece = pieces[i];
    const TimeField field = pattern.runs[i].field;
    if (field == TimeField::Literal || piece.empty()) continue;
    if (field == TimeField::Fraction) {
      time.fraction = ScanFraction(piece);
      anyNumber = anyNumber || IsDigit(piece[0]);
      continue;
    }
    const ParsedInteger<int32_t> parsed =
        allDigits && piece.size() <= 9 ? DigitsOf(piece) : ParseInteger<int32_t>(piece);
    const int32_t number = parsed.value;
    anyNumber = anyNumber || (field != TimeField::AmPm && parsed.length > 0);
    switch (field) {
      case TimeField::Year: time.year = number; break;
      case TimeField::TwoDigitYear: time.year = WithCentury(number); break;
      case TimeField::Month: time.month = number; break;
      case TimeField::Day: time.day = number; break;
      case TimeField::Hour:
        time.hour = pattern.rules == TimeRules::Current ? SaturatedSum(time.hour, number) : number;
        break;
      case TimeField::Minute: time.minute = number; break;
      case TimeField::Second: time.second = number; break;
      case TimeField::AmPm:
        if (HalfOfDayFrom(piece[0]) != HalfOfDay::Unknown) half = HalfOfDayFrom(piece[0]);
        break;
      default: break;
    }
  }
  if (half == HalfOfDay::Am && time.hour == 12) time.hour = 0;
  if (half == HalfOfDay::Pm && time.hour != 12) time.hour = SaturatedSum(time.hour, 12);
  return {time, anyNumber};
}

// Where fields and separators of one character take turns, no separator is a digit and there is
// no half of the day, a text that has every field in full and every separator in its place is cut
// at its separators into the pieces that its widths give. Returns the length of such a text, or 0
// if the pattern is not of that kind.
size_t FullWidthOf(const TimePattern& pattern) noexcept {
  if (pattern.rules != TimeRules::Current || pattern.hasAmPm || pattern.fixedWidth) return 0;
  size_t width = 0;
  TimeField previous = TimeField::Year;
  for (const TimeRun& run : pattern.runs) {
    const bool literal = run.field == TimeField::Literal;
    if (literal && (previous == TimeField::Literal || IsDigit(run.text[0]))) return 0;
    previous = run.field;
    width += run.text.size();
  }
  return width;
}

// Whether the text has every field in full and every separator in its place.
bool IsWrittenInFull(Runs runs, size_t fullWidth, Text text) noexcept {
  if (fullWidth == 0 || text.size() != fullWidth) return false;
  for (const TimeRun& run : runs) {
    const bool literal = run.field == TimeField::Literal;
    for (const char16_t ch : Take(text, run.text.size())) {
      if (literal ? ch != run.text[0] : !IsDigit(ch)) return false;
    }
  }
  return true;
}

Converted CutAndConvert(const TimePattern& pattern, size_t fullWidth, std::span<Text> room,
                        Text text) noexcept {
  Pieces pieces(room);
  const bool inFull = IsWrittenInFull(pattern.runs, fullWidth, text);
  if (inFull || pattern.fixedWidth) {
    CutByWidth(pattern.runs, text, pieces);
  } else {
    CutAtSeparators(pattern.runs, pattern.rules, text, pieces);
  }
  return Convert(pattern, pieces.All(), /*allDigits=*/inFull);
}

}  // namespace

TimeParser::TimeParser(TimePattern pattern)
    : pattern_(std::move(pattern)),
      fullWidth_(FullWidthOf(pattern_)),
      room_(pattern_.runs.size()) {}

TimeRecord TimeParser::Parse(std::u16string_view text) noexcept {
  return CutAndConvert(pattern_, fullWidth_, room_, text).time;
}

std::optional<TimeRecord> TimeParser::ParseAnyField(std::u16string_view text) noexcept {
  const auto [time, anyNumber] = CutAndConvert(pattern_, fullWidth_, room_, text);
  if (!anyNumber) return std::nullopt;
  return time;
}

}  // namespace qo::util::conv
