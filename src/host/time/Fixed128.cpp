#include "host/time/Fixed128.h"

#include <array>
#include <bit>
#include <cmath>

namespace {

Fixed128 FromBits(uint64_t high, uint64_t low) { return {static_cast<int64_t>(high), low}; }

Fixed128 NegatedIf(bool condition, Fixed128 value) { return condition ? value.Negate() : value; }

Fixed128 Magnitude(Fixed128 value) { return NegatedIf(value.IsNegative(), value); }

// The least significant first.
std::array<uint32_t, 4> WordsOf(Fixed128 value) {
  std::array<uint32_t, 4> words;
  value.GetWords(words[3], words[2], words[1], words[0]);
  return words;
}

}  // namespace

Fixed128 Fixed128::FromDouble(double value) noexcept {
  constexpr int kMantissaBits = 52;
  constexpr uint64_t kHiddenBit = uint64_t{1} << kMantissaBits;
  constexpr int32_t kUnshiftedExponent = 1023 + kMantissaBits - 64;

  if (!std::isfinite(value)) return std::signbit(value) ? Min() : Max();
  const auto bits = std::bit_cast<uint64_t>(std::abs(value));
  Fixed128 magnitude(0, kHiddenBit | (bits & (kHiddenBit - 1)));
  magnitude.Shift(kUnshiftedExponent - static_cast<int32_t>(bits >> kMantissaBits), false);
  return NegatedIf(std::signbit(value), magnitude);
}

double Fixed128::ToDouble() const noexcept {
  const auto w = WordsOf(Magnitude(*this));
  const double sum = ((w[0] * 0x1p-64 + w[1] * 0x1p-32) + w[2]) + w[3] * 0x1p32;
  return IsNegative() ? -sum : sum;
}

void Fixed128::GetWords(uint32_t& w3, uint32_t& w2, uint32_t& w1, uint32_t& w0) const noexcept {
  static_assert(offsetof(Fixed128, fraction_) == 0 && offsetof(Fixed128, whole_) == 8);
  w3 = static_cast<uint32_t>(HighBits() >> 32);
  w2 = static_cast<uint32_t>(HighBits());
  w1 = static_cast<uint32_t>(fraction_ >> 32);
  w0 = static_cast<uint32_t>(fraction_);
}

bool Fixed128::UnsignedGreaterOrEqual(const Fixed128& other) const noexcept {
  return whole_ != other.whole_ ? HighBits() > other.HighBits() : fraction_ >= other.fraction_;
}

Fixed128& Fixed128::Shift(int32_t bits, bool arithmetic) noexcept {
  const uint64_t fill = arithmetic && IsNegative() ? UINT64_MAX : 0;
  // The number as an endless row of 64-bit limbs, and the 64 bits from any place in that row.
  const auto limb = [&](int64_t i) {
    return i < 0 ? 0 : i == 0 ? fraction_ : i == 1 ? HighBits() : fill;
  };
  const auto bitsFrom = [&](int64_t place) {
    const int64_t offset = place & 63;
    const uint64_t low = limb(place >> 6) >> offset;
    return offset == 0 ? low : low | limb((place >> 6) + 1) << (64 - offset);
  };
  return *this = FromBits(bitsFrom(int64_t{bits} + 64), bitsFrom(bits));
}

Fixed128& Fixed128::operator+=(const Fixed128& other) noexcept {
  const uint64_t low = fraction_ + other.fraction_;
  const uint64_t carry = low < fraction_ ? 1 : 0;
  return *this = FromBits(HighBits() + other.HighBits() + carry, low);
}

Fixed128 Fixed128::UnsignedMultiply(Fixed128 a, Fixed128 b) noexcept {
  const auto x = WordsOf(a);
  const auto y = WordsOf(b);
  std::array<uint32_t, 8> product{};
  for (size_t i = 0; i < x.size(); ++i) {
    uint64_t carry = 0;
    for (size_t j = 0; j < y.size(); ++j) {
      carry += uint64_t{x[i]} * y[j] + product[i + j];
      product[i + j] = static_cast<uint32_t>(carry);
      carry >>= 32;
    }
    product[i + y.size()] = static_cast<uint32_t>(carry);
  }
  Fixed128 result(product[5], product[4], product[3], product[2]);
  return product[1] >> 31 ? result.Increment() : result;
}

Fixed128 Fixed128::UnsignedDivide(Fixed128 a, Fixed128 b, Fixed128* remainder) noexcept {
  // Long division of the 128 bits of `a`, followed by 64 zeros.
  Fixed128 quotient;
  Fixed128 dividend = a;
  Fixed128 rest;
  for (int step = 0; step < 128 + 64 && !b.IsZero(); ++step) {
    const bool restOverflows = rest.IsNegative();
    rest += rest;
    if (dividend.IsNegative()) rest.Increment();
    dividend += dividend;
    quotient += quotient;
    if (restOverflows || rest.UnsignedGreaterOrEqual(b)) {
      rest -= b;
      quotient.Increment();
    }
  }
  if (remainder) *remainder = a - UnsignedMultiply(quotient, b);
  return quotient;
}

Fixed128 Fixed128::Multiply(Fixed128 a, Fixed128 b) noexcept {
  return NegatedIf(a.IsNegative() != b.IsNegative(), UnsignedMultiply(Magnitude(a), Magnitude(b)));
}

Fixed128 Fixed128::Divide(Fixed128 a, Fixed128 b, Fixed128* remainder) noexcept {
  const Fixed128 quotient = UnsignedDivide(Magnitude(a), Magnitude(b), remainder);
  if (remainder) *remainder = NegatedIf(a.IsNegative(), *remainder);
  return NegatedIf(a.IsNegative() != b.IsNegative(), quotient);
}
