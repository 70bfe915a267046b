#pragma once

#include <cstdint>
#include <ctime>
#include <optional>

namespace platform {

// The local calendar time of a count of seconds since 1970-01-01 UTC. Nothing for a time before
// that day or one too large for the system.
std::optional<std::tm> ToLocalTime(int64_t seconds) noexcept;

// The reverse; -1 if the system cannot express the time. Whether summer time applies is the
// system's to say: tm_isdst is not read.
int64_t FromLocalTime(std::tm time) noexcept;

// Moves a count of 100 ns from local time to UTC by the offset that is in force now.
uint64_t LocalTicksToUtc(uint64_t ticks) noexcept;

}  // namespace platform
