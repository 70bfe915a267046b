#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <type_traits>

#include "qo/kbl/Exception.h"

namespace qo::kbl {

// An unsigned number whose arithmetic does not wrap. On overflow the value stays as it was: the Try
// forms report it, the others throw exception::OutOfRange.
template <std::unsigned_integral T = uint32_t>
class SafeInteger {
 public:
  constexpr SafeInteger(std::type_identity_t<T> value = 0) noexcept : value_(value) {}

  static constexpr T MaxValue() noexcept { return std::numeric_limits<T>::max(); }
  constexpr T Value() const noexcept { return value_; }
  constexpr bool operator==(T value) const noexcept { return value_ == value; }

  constexpr void TryAdd(T addend, bool& overflow) noexcept {
    overflow = MaxValue() - value_ < addend;
    if (!overflow) value_ += addend;
  }

  constexpr void TryMultiply(T factor, bool& overflow) noexcept {
    overflow = factor != 0 && value_ > MaxValue() / factor;
    if (!overflow) value_ *= factor;
  }

  constexpr void TryDouble(bool& overflow) noexcept { TryMultiply(2, overflow); }

  constexpr SafeInteger& operator+=(T addend) {
    return Checked(&SafeInteger::TryAdd, addend, kSumOverflows);
  }
  constexpr SafeInteger& operator*=(T factor) {
    return Checked(&SafeInteger::TryMultiply, factor, kProductOverflows);
  }
  constexpr SafeInteger& Double() {
    return Checked(&SafeInteger::TryMultiply, 2, kDoubleOverflows);
  }

  friend constexpr SafeInteger operator+(SafeInteger a, T addend) { return a += addend; }
  friend constexpr SafeInteger operator*(SafeInteger a, T factor) { return a *= factor; }

 private:
  static constexpr exception::Location kSumOverflows{"qo/kbl/SafeInteger", 122};
  static constexpr exception::Location kProductOverflows{"qo/kbl/SafeInteger", 160};
  static constexpr exception::Location kDoubleOverflows{"qo/kbl/SafeInteger", 191};

  constexpr SafeInteger& Checked(void (SafeInteger::*operation)(T, bool&), T operand,
                                 exception::Location location) {
    bool overflow = false;
    (this->*operation)(operand, overflow);
    if (overflow) throw WithLocation(exception::OutOfRange(), location);
    return *this;
  }

  T value_;
};

}  // namespace qo::kbl
