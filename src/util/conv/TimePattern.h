#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace qo::util::conv {

enum class TimeRules : uint8_t { Current, Version_1_3 };

enum class TimeField : uint8_t {
  Literal,
  Year,
  TwoDigitYear,
  Month,
  Day,
  Hour,
  Minute,
  Second,
  Fraction,
  AmPm,
};

// A stretch of one character in a pattern, or of P and p in any mixture. Never empty.
struct TimeRun {
  TimeField field;
  std::u16string text;
};

// A pattern of ITimeFormat, taken apart once for all the times that are printed and parsed with it.
struct TimePattern {
  // `tokens` is a TokenMap.
  TimePattern(std::u16string_view pattern, std::u16string_view tokens, TimeRules rulesToApply);

  TimeRules rules;
  std::vector<TimeRun> runs;
  bool hasAmPm = false;
  bool fixedWidth = false;  // two fields have no separator between them
};

}  // namespace qo::util::conv
