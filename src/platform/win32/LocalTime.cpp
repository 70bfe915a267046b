/*
 * Converts between seconds since 1970, broken-down local time and file ticks, using the C runtime
 * and Windows.
 */
#include "platform/LocalTime.h"

#include <time.h>

#include "platform/win32/Win32.h"

namespace platform {

std::optional<std::tm> ToLocalTime(int64_t seconds) noexcept {
  const __time64_t time = seconds;
  const std::tm* local = seconds < 0 ? nullptr : _localtime64(&time);  // per thread
  if (!local) return std::nullopt;
  // Copied, since the next conversion on this thread overwrites the buffer.
  return *local;
}

int64_t FromLocalTime(std::tm time) noexcept {
  // -1 lets the runtime decide whether daylight saving applies.
  time.tm_isdst = -1;
  const int64_t seconds = _mktime64(&time);
  return seconds < 0 ? -1 : seconds;
}

uint64_t LocalTicksToUtc(uint64_t ticks) noexcept {
  const FILETIME local{static_cast<DWORD>(ticks), static_cast<DWORD>(ticks >> 32)};
  FILETIME utc;
  // Ticks that cannot be converted come back unchanged.
  return LocalFileTimeToFileTime(&local, &utc) ? TicksOf(utc) : ticks;
}

}  // namespace platform
