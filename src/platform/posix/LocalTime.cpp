/*
 * Converts between seconds since 1970 and local calendar time; times before 1970 count as
 * failures.
 */
#include "platform/LocalTime.h"

#include <time.h>

namespace platform {

std::optional<std::tm> ToLocalTime(int64_t seconds) noexcept {
  const time_t time = seconds;
  std::tm local{};
  // localtime_r, unlike localtime, need not read the time zone setting itself.
  tzset();
  if (seconds < 0 || !localtime_r(&time, &local)) return std::nullopt;
  return local;
}

int64_t FromLocalTime(std::tm time) noexcept {
  // A negative value makes mktime find out whether daylight saving time applies.
  time.tm_isdst = -1;
  const int64_t seconds = mktime(&time);
  return seconds < 0 ? -1 : seconds;
}

uint64_t LocalTicksToUtc(uint64_t ticks) noexcept {
  constexpr int64_t kTicksPerSecond = 10'000'000;
  const std::optional<std::tm> now = ToLocalTime(time(nullptr));
  // The offset is the one in force now, whatever moment `ticks` stands for. One hour east of UTC
  // subtracts 36,000,000,000.
  return now ? ticks - static_cast<uint64_t>(now->tm_gmtoff * kTicksPerSecond) : ticks;
}

}  // namespace platform
