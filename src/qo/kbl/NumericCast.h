#pragma once

#include <concepts>
#include <utility>

#include "qo/kbl/Exception.h"

namespace qo::kbl {

// Converts between integer types; throws exception::OutOfRange if the value would change.
template <std::integral To, std::integral From>
constexpr To NumericCast(From value) {
  constexpr exception::Location kDoesNotFit{"qo/kbl/NumericCast", 67};
  if (!std::in_range<To>(value)) throw WithLocation(exception::OutOfRange(), kDoesNotFit);
  return static_cast<To>(value);
}

}  // namespace qo::kbl
