#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>

// The 64-bit arithmetic that the two halves of a Fixed128 are made of.
constexpr uint64_t MakeUInt64(uint32_t high, uint32_t low) noexcept {
  return uint64_t{high} << 32 | low;
}
constexpr bool UnsignedGreater(uint64_t a, uint64_t b) noexcept { return a > b; }
// Leaves the target as it is on overflow.
constexpr void UnsignedAdd(uint64_t& target, uint64_t addend, bool& overflow) noexcept {
  overflow = UnsignedGreater(addend, UINT64_MAX - target);
  if (!overflow) target += addend;
}

// A 128-bit two's-complement number with 64 bits of fraction: -0.25 is the whole part -1 and the
// fraction 0.75. All arithmetic wraps. Its layout is shared with the host, inside Timestamp.
class Fixed128 {
 public:
  constexpr Fixed128() noexcept = default;
  constexpr Fixed128(int32_t whole) noexcept : whole_(whole) {}
  constexpr Fixed128(uint32_t whole) noexcept : whole_(whole) {}
  constexpr Fixed128(int64_t whole, uint64_t fraction = 0) noexcept
      : fraction_(fraction), whole_(whole) {}
  // From four words, the most significant first.
  constexpr Fixed128(uint32_t w3, uint32_t w2, uint32_t w1, uint32_t w0) noexcept
      : Fixed128(static_cast<int64_t>(MakeUInt64(w3, w2)), MakeUInt64(w1, w0)) {}

  static constexpr Fixed128 Min() noexcept { return {INT64_MIN, 0}; }
  static constexpr Fixed128 Max() noexcept { return {INT64_MAX, UINT64_MAX}; }

  // What is not finite becomes Min or Max by its sign bit; what is too large wraps.
  static Fixed128 FromDouble(double value) noexcept;
  // The sum, without the rounding that adding the doubles would bring.
  static Fixed128 FromDoubles(double a, double b) noexcept { return FromDouble(a) + FromDouble(b); }
  double ToDouble() const noexcept;

  constexpr int64_t GetWhole() const noexcept { return whole_; }
  constexpr uint64_t GetFraction() const noexcept { return fraction_; }
  void GetWords(uint32_t& w3, uint32_t& w2, uint32_t& w1, uint32_t& w0) const noexcept;

  constexpr bool IsZero() const noexcept { return *this == Fixed128(); }
  constexpr bool IsNegative() const noexcept { return whole_ < 0; }
  constexpr bool IsOdd() const noexcept { return (whole_ & 1) != 0; }

  constexpr bool operator==(const Fixed128&) const noexcept = default;
  constexpr std::strong_ordering operator<=>(const Fixed128& other) const noexcept {
    return whole_ != other.whole_ ? whole_ <=> other.whole_ : fraction_ <=> other.fraction_;
  }
  // Takes both for numbers without a sign.
  bool UnsignedGreaterOrEqual(const Fixed128& other) const noexcept;

  // Whether [a, b] shares a point with [c, d], or lies inside it.
  static constexpr bool Overlaps(Fixed128 a, Fixed128 b, Fixed128 c, Fixed128 d) noexcept {
    return a <= d && c <= b;
  }
  static constexpr bool Contains(Fixed128 a, Fixed128 b, Fixed128 c, Fixed128 d) noexcept {
    return a >= c && b <= d;
  }

  Fixed128& SetZero() noexcept { return *this = Fixed128(); }
  Fixed128& Not() noexcept { return *this = {~whole_, ~fraction_}; }
  // Adds 2^-64.
  Fixed128& Increment() noexcept { return *this += Fixed128(0, 1); }
  Fixed128& Negate() noexcept { return Not().Increment(); }

  // To the right, or for a negative count to the left. An arithmetic shift keeps the sign.
  Fixed128& Shift(int32_t bits, bool arithmetic) noexcept;
  // Arithmetic, by `bits` modulo 128.
  Fixed128& ShiftRight(uint32_t bits) noexcept {
    return Shift(static_cast<int32_t>(bits % 128), true);
  }

  Fixed128& operator&=(const Fixed128& other) noexcept {
    return *this = {whole_ & other.whole_, fraction_ & other.fraction_};
  }
  Fixed128& operator+=(const Fixed128& other) noexcept;
  Fixed128& operator-=(Fixed128 other) noexcept { return *this += other.Negate(); }
  Fixed128& operator*=(const Fixed128& other) noexcept { return *this = Multiply(*this, other); }
  Fixed128& operator/=(const Fixed128& other) noexcept { return *this = Divide(*this, other); }

  friend Fixed128 operator>>(Fixed128 a, uint32_t bits) noexcept { return a.ShiftRight(bits); }
  friend Fixed128 operator&(Fixed128 a, const Fixed128& b) noexcept { return a &= b; }
  friend Fixed128 operator+(Fixed128 a, const Fixed128& b) noexcept { return a += b; }
  friend Fixed128 operator-(Fixed128 a, const Fixed128& b) noexcept { return a -= b; }

  // A product's magnitude is rounded half up, a quotient's down. The remainder, a - quotient * b,
  // is optional. Division by zero gives 0, with all of `a` remaining.
  static Fixed128 Multiply(Fixed128 a, Fixed128 b) noexcept;
  static Fixed128 Divide(Fixed128 a, Fixed128 b, Fixed128* remainder = nullptr) noexcept;
  static Fixed128 UnsignedMultiply(Fixed128 a, Fixed128 b) noexcept;
  static Fixed128 UnsignedDivide(Fixed128 a, Fixed128 b, Fixed128* remainder = nullptr) noexcept;

 private:
  constexpr uint64_t HighBits() const noexcept { return static_cast<uint64_t>(whole_); }

  uint64_t fraction_ = 0;
  int64_t whole_ = 0;
};
