/*
 * Keeps free byte ranges in a vector sorted by offset; AddBlock gives space back, TakeBlock and
 * TryExtend hand it out. Adding merges a range with the neighbours it touches, so that adjoining
 * space is found as one block. Both ways of taking cut from the front of a block through TakeFrom,
 * which preserves the order. The binary search in TryExtend depends on that order.
 */
#include "util/binaryfiles/store/UnusedBlockManager.h"

#include <algorithm>
#include <new>

#include "util/binaryfiles/Exception.h"

namespace qo::util::file::bin {

bool UnusedBlock::TryMerge(uint64_t offset, uint64_t size) {
  // Both ends are exclusive: for a block at 10 of size 10, a range at 20 touches it, while one at
  // 19 starts inside and throws.
  const uint64_t end = offset + size, ownEnd = offset_ + size_;
  const bool startsInside = offset >= offset_ && offset < ownEnd;
  const bool endsInside = end > offset_ && end < ownEnd;
  const bool encloses = offset <= offset_ && end >= ownEnd;
  if (startsInside || endsInside || encloses) {
    throw Exception(tStatus::BadPosition, u"Bloocks are overlapping!");
  }
  if (offset != ownEnd && end != offset_) return false;
  Set(std::min(offset, offset_), size_ + size);
  return true;
}

void UnusedBlockManager::AddBlock(uint64_t offset, uint64_t size) {
  auto block = blocks_.begin();
  for (; block != blocks_.end(); ++block) {
    if (block->TryMerge(offset, size)) {
      const auto next = block + 1;
      // The range may have closed the gap to the next block: with blocks 0-9 and 20-29, adding
      // 10-19 gives 0-19, then 0-29, and the second entry goes.
      if (next != blocks_.end() && block->TryMerge(next->GetOffset(), next->GetSize())) {
        blocks_.erase(next);
      }
      return;
    }
    // Later blocks lie even further behind the range, so none can touch it, and this is the place
    // to insert it.
    if (block->GetOffset() > offset) break;
  }
  blocks_.emplace(block, offset, size);
}

bool UnusedBlockManager::TakeBlock(uint64_t size, UnusedBlock& taken) noexcept {
  taken.Clear();
  const auto block = std::ranges::find_if(
      blocks_, [size](const UnusedBlock& candidate) { return candidate.GetSize() >= size; });
  if (block == blocks_.end()) return false;
  taken.Set(block->GetOffset(), size);
  if (size > 0) TakeFrom(block, size);
  return true;
}

bool UnusedBlockManager::TryExtend(uint64_t end, uint64_t minCount, uint64_t maxCount,
                                   uint64_t valueSize, uint64_t* taken) {
  if (minCount > maxCount || valueSize == 0) {
    throw Exception(tStatus::InvalidState, u"Parameter Range!");
  }
  const auto block = std::ranges::lower_bound(blocks_, end, {}, &UnusedBlock::GetOffset);
  if (block == blocks_.end() || block->GetOffset() != end) return false;
  // Only whole values count: of 100 bytes, 12 values of 8 bytes fit; with a maxCount of 10, 80
  // bytes go and 20 stay free.
  const uint64_t available = block->GetSize() / valueSize;
  if (available < minCount) return false;
  *taken = std::min(available, maxCount);
  TakeFrom(block, *taken * valueSize);
  return true;
}

void UnusedBlockManager::TakeFrom(Blocks::iterator block, uint64_t size) noexcept {
  if (size == block->GetSize()) {
    blocks_.erase(block);
  } else {
    block->Set(block->GetOffset() + size, block->GetSize() - size);
  }
}

void UnusedBlockManager::GetStatistics(uint64_t* average, uint64_t* max,
                                       uint64_t* min) const noexcept {
  *average = *max = *min = 0;
  // Without a block, the average would divide by zero and minmax would have no element to return.
  if (blocks_.empty()) return;
  uint64_t total = 0;
  for (const UnusedBlock& block : blocks_) total += block.GetSize();
  const auto extremes = std::ranges::minmax(blocks_, {}, &UnusedBlock::GetSize);
  *average = total / blocks_.size();
  *max = extremes.max.GetSize();
  *min = extremes.min.GetSize();
}

void UnusedBlockManager::CheckConsistency() const {
  const auto refuse = [](bool broken, const char16_t* message) {
    if (broken) throw Exception(tStatus::InvalidState, message);
  };
  for (size_t i = 1; i < blocks_.size(); ++i) {
    const UnusedBlock& before = blocks_[i - 1];
    const uint64_t offset = blocks_[i].GetOffset();
    // The order is checked first, because the two comparisons after it presume that `before`
    // really comes first.
    refuse(before.GetOffset() >= offset, u"Wrong sorting order!");
    refuse(before.GetLastByte() >= offset, u"Overlapping blocks!");
    refuse(before.GetLastByte() + 1 == offset, u"Continous blocks found!");
  }
}

UnusedBlockManager* CreateUnusedBlockManager() noexcept {
  return new (std::nothrow) UnusedBlockManager;
}

void DestroyUnusedBlockManager(UnusedBlockManager* manager) noexcept { delete manager; }

}  // namespace qo::util::file::bin
