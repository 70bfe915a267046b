#pragma once

#include <algorithm>
#include <cstdint>

// Arithmetic on the counts and byte ranges of a store.
namespace qo::util::file::bin {

// These throw tStatus::BadRange instead of wrapping.
uint64_t CheckedSum(uint64_t a, uint64_t b);
uint64_t CheckedProduct(uint64_t a, uint64_t b);
// The position behind a range. To the system a position is signed, so it must fit 63 bits.
uint64_t EndOf(uint64_t offset, uint64_t size);

// Cuts `size` bytes into pieces of at most `limit` and calls `action(start, pieceSize)` for each.
template <typename Action>
void ForEachPiece(uint64_t size, uint64_t limit, Action action) {
  for (uint64_t start = 0; start < size;) {
    const uint64_t piece = std::min(limit, size - start);
    action(start, piece);
    start += piece;
  }
}

}  // namespace qo::util::file::bin
