#include "util/conv/TimePrinter.h"

#include <charconv>
#include <cmath>
#include <iterator>
#include <string_view>

namespace qo::util::conv {
namespace {

// Fractions are rounded to this many digits before they are cut, so that one which lies a hair
// below 0.3, as a binary number may, is not written as 0.299999.
constexpr int kFractionDigits = 10;

void Put(std::u16string& out, std::string_view ascii) {
  for (const char ch : ascii) out += static_cast<char16_t>(ch);
}

void PutNumber(std::u16string& out, int64_t number, size_t width) {
  char buffer[20];
  const std::string_view digits(buffer, std::to_chars(buffer, std::end(buffer), number).ptr);
  for (size_t length = digits.size(); length < width; ++length) out += u'0';
  Put(out, digits);
}

void PutFraction(std::u16string& out, double fraction, size_t width) {
  double whole = 0.0;
  fraction = std::abs(std::modf(fraction, &whole));
  if (fraction == 0.0 || std::isnan(fraction)) return;

  char text[2 + kFractionDigits];
  std::to_chars(text, std::end(text), fraction, std::chars_format::fixed, kFractionDigits);
  // The second is already written, so a carry into it would be lost.
  std::string_view digits =
      text[0] == '0' ? std::string_view(text + 2, kFractionDigits) : "9999999999";
  // Zeros at the end stay if the next digit shows that the fraction goes on.
  digits = digits.substr(0, width + 1);
  while (digits.ends_with('0')) digits.remove_suffix(1);
  Put(out, digits.substr(0, width));
}

void PutAmPm(std::u16string& out, int32_t hour, std::u16string_view run) {
  const bool lowerCase = run[0] == u'p';
  Put(out, hour < 12 ? (lowerCase ? "a" : "A") : (lowerCase ? "p" : "P"));
  if (run.size() == 4) {
    Put(out, run[2] == u'p' ? ".m." : ".M.");
  } else if (run.size() > 1) {
    Put(out, run[1] == u'p' ? "m" : "M");
  }
}

constexpr int32_t OnTwelveHourClock(int32_t hour) noexcept {
  return hour == 0 ? 12 : hour > 12 ? hour % 12 : hour;
}

void PutRun(std::u16string& out, const TimeRun& run, const TimeRecord& time, bool hasAmPm) {
  const size_t width = run.text.size();
  const auto putUnsigned = [&](int32_t number) {
    PutNumber(out, static_cast<uint32_t>(number), width);
  };
  switch (run.field) {
    case TimeField::Literal:
      for (const char16_t ch : run.text) out += ch;
      return;
    case TimeField::Year: return PutNumber(out, time.year, width);
    case TimeField::TwoDigitYear: return PutNumber(out, time.year % 100, width);
    case TimeField::Month: return putUnsigned(time.month);
    case TimeField::Day: return putUnsigned(time.day);
    case TimeField::Hour:
      return hasAmPm ? PutNumber(out, OnTwelveHourClock(time.hour), width) : putUnsigned(time.hour);
    case TimeField::Minute: return putUnsigned(time.minute);
    case TimeField::Second: return putUnsigned(time.second);
    case TimeField::Fraction: return PutFraction(out, time.fraction, width);
    case TimeField::AmPm: return PutAmPm(out, time.hour, run.text);
  }
}

}  // namespace

void PrintTime(const TimePattern& pattern, const TimeRecord& time, std::u16string& out) {
  out.clear();
  size_t endOfFields = 0;  // the text beyond it stays only if a field follows
  for (const TimeRun& run : pattern.runs) {
    const bool isField = run.field != TimeField::Literal;
    if (!isField && out.empty()) continue;
    const size_t start = out.size();
    PutRun(out, run, time, pattern.hasAmPm);
    if (!isField) continue;
    if (out.size() == start) out.erase(endOfFields);
    endOfFields = out.size();
  }
  out.erase(endOfFields);
}

}  // namespace qo::util::conv
