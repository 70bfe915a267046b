#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "platform/Lanes.h"

namespace qo::util::file {

static_assert(std::endian::native == std::endian::little, "UTF-16 files are loaded as they are");

// kSize consecutive code units of any encoding, one to a lane: an ASCII unit as it is, any other
// as some byte with its top bit set. Sets of units are bit masks, the first unit in bit 0.
template <size_t kSize>
class UnitWindow {
 public:
  using Lanes = platform::Lanes;
  static constexpr size_t kParts = kSize / platform::kLaneCount;

  // Unit is uint8_t or char16_t. `bytes` need not be aligned.
  template <typename Unit>
  static UnitWindow Load(const uint8_t* bytes) noexcept {
    UnitWindow window;
    for (size_t i = 0; i < kParts; ++i) {
      window.parts_[i] = LoadPart(bytes + i * platform::kLaneCount * sizeof(Unit), Unit{});
    }
    return window;
  }

  // The units that equal one of the patterns, each of which holds one byte in all its lanes.
  uint64_t Matching(const Lanes* patterns, size_t count) const noexcept {
    Parts hits = {};
    for (const Lanes* pattern = patterns; pattern != patterns + count; ++pattern) {
      for (size_t i = 0; i < kParts; ++i) hits[i] |= parts_[i] == *pattern;
    }
    return TopBits(hits);
  }

  uint64_t NonAscii() const noexcept { return TopBits(parts_); }

  // Writes kSize characters, of which the ASCII ones are right.
  void WidenTo(char16_t* out) const noexcept {
    for (size_t i = 0; i < kParts; ++i) {
      const auto wide = __builtin_convertvector(reinterpret_cast<Bytes>(parts_[i]), WideLanes);
      std::memcpy(out + i * platform::kLaneCount, &wide, sizeof wide);
    }
  }

 private:
  using Parts = std::array<Lanes, kParts>;
  using Bytes = uint8_t __attribute__((vector_size(sizeof(Lanes))));
  using WideLanes = uint16_t __attribute__((vector_size(2 * sizeof(Lanes))));

  static Lanes LoadPart(const uint8_t* bytes, uint8_t) noexcept {
    Lanes lanes;
    std::memcpy(&lanes, bytes, sizeof lanes);
    return lanes;
  }

  static Lanes LoadPart(const uint8_t* bytes, char16_t) noexcept {
    WideLanes wide;
    std::memcpy(&wide, bytes, sizeof wide);
    const auto low = __builtin_convertvector(wide, Lanes);
    const auto high = __builtin_convertvector(wide >> 8, Lanes);
    return low | (high != 0);
  }

  static uint64_t TopBits(const Parts& parts) noexcept {
    uint64_t bits = 0;
    for (size_t i = 0; i < kParts; ++i) {
      bits |= uint64_t{platform::TopBits(parts[i])} << (i * platform::kLaneCount);
    }
    return bits;
  }

  Parts parts_;
};

}  // namespace qo::util::file
