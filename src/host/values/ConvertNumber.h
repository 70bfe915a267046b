#pragma once

#include <cmath>
#include <limits>
#include <type_traits>

// A cast that is defined for every value: from a floating to an integer type NaN gives 0, and what
// lies out of range gives the nearest limit.
template <typename To, typename From>
To ConvertNumber(From value) noexcept {
  if constexpr (std::is_floating_point_v<From> && std::is_integral_v<To>) {
    using Limits = std::numeric_limits<To>;
    if (std::isnan(value)) return 0;
    if (value <= static_cast<From>(Limits::min())) return Limits::min();
    if (value >= static_cast<From>(Limits::max())) return Limits::max();
  }
  return static_cast<To>(value);
}
