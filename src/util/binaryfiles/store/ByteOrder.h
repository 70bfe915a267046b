#pragma once

#include <algorithm>
#include <cstdint>

namespace qo::util::file::bin {

// What reading does to a value. Writing stores the caller's bytes as they are in every order.
enum class ByteOrder : uint32_t {
  Default = 0,  // only in a request: the channel takes the order of its store
  AsStored = 1,
  Reversed = 2,
};

inline void ReverseBytes(uint8_t* value, uint64_t size) noexcept {
  std::reverse(value, value + size);
}

// Reverses each of `count` values of `size` bytes.
inline void SwapByteOrder(uint8_t* values, uint64_t count, uint64_t size) noexcept {
  for (uint64_t i = 0; i < count; ++i) ReverseBytes(values + i * size, size);
}

}  // namespace qo::util::file::bin
