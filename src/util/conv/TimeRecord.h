#pragma once

#include <cstdint>

namespace qo::util::conv {

// A time as a file spells it. Nothing checks the ranges, and no calendar or time zone applies.
struct TimeRecord {
  int32_t year = 0;
  int32_t month = 0;  // from 1
  int32_t day = 0;    // from 1
  int32_t hour = 0;   // 0 to 23
  int32_t minute = 0;
  int32_t second = 0;
  double fraction = 0.0;  // of a second, in [0, 1)

  bool operator==(const TimeRecord&) const = default;
};

}  // namespace qo::util::conv
