#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

// Sixteen bytes that the operators of the language work on side by side. A comparison gives all
// ones in the lanes where it holds.
using Lanes = int8_t __attribute__((vector_size(16)));
inline constexpr size_t kLaneCount = sizeof(Lanes);

// Bit i is the top bit of lane i. The one operation on lanes that compilers have no portable
// spelling for.
inline uint32_t TopBits(Lanes lanes) noexcept {
#ifdef __SSE2__
  using Chars = char __attribute__((vector_size(16)));
  return static_cast<uint32_t>(__builtin_ia32_pmovmskb128(reinterpret_cast<Chars>(lanes)));
#else
  uint32_t bits = 0;
  for (size_t i = 0; i < kLaneCount; ++i) bits |= uint32_t{lanes[i] < 0} << i;
  return bits;
#endif
}

}  // namespace platform
