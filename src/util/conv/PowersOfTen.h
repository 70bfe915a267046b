#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

namespace qo::util::conv {

// The number mantissa x 2^(exponent - 64). The top bit of the mantissa is set.
struct BinaryNumber {
  uint64_t mantissa;
  int32_t exponent;
};

// `value` is not 0.
constexpr BinaryNumber Normalised(uint64_t value) noexcept {
  const int zeros = std::countl_zero(value);
  return {value << zeros, 64 - zeros};
}

inline constexpr size_t kLargeStep = 28;

// 10^0 to 10^27, which are exact: 10^n is 5^n x 2^n, and 5^27 still fits the mantissa.
inline constexpr auto kSmallPowers = [] {
  std::array<BinaryNumber, kLargeStep> powers{};
  uint64_t fives = 1;
  int32_t twos = 0;
  for (BinaryNumber& power : powers) {
    power = Normalised(fives);
    power.exponent += twos++;
    fives *= 5;
  }
  return powers;
}();

// Of the inexact mantissas some are rounded and some cut. Correcting one would change, in rare
// cases, the last bit of values that users have already read from their files.

// 10^27, 10^55, ... 10^307
inline constexpr std::array<BinaryNumber, 11> kLargePowers = {{
    kSmallPowers.back(),
    {15046327690525280102u, 183},
    {15192908393215677996u, 276},
    {15340917079055395478u, 369},
    {15490367659397273091u, 462},
    {15641274181117975972u, 555},
    {15793650827938261354u, 648},
    {15947511921756108057u, 741},
    {16102871923992833271u, 834},
    {16259745436952323153u, 927},
    {16418147205193504997u, 1020},
}};

// 10^-28, 10^-56, ... 10^-364
inline constexpr std::array<BinaryNumber, 13> kNegativePowers = {{
    {18268770466636286478u, -93},
    {18092513943330655535u, -186},
    {17917957937422433684u, -279},
    {17745086042373215101u, -372},
    {17573882009934360870u, -465},
    {17404329748619824290u, -558},
    {17236413322193710309u, -651},
    {17070116948172426942u, -744},
    {16905424996341287883u, -837},
    {16742321987285426890u, -930},
    {16580792590934885855u, -1023},
    {16420821625123739832u, -1116},
    {16262394054163123566u, -1209},
}};

}  // namespace qo::util::conv
