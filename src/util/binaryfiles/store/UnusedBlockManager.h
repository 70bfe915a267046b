#pragma once

#include <cstdint>
#include <vector>

namespace qo::util::file::bin {

// A range of bytes that no channel uses.
class UnusedBlock {
 public:
  UnusedBlock() = default;
  UnusedBlock(uint64_t offset, uint64_t size) noexcept : offset_(offset), size_(size) {}

  void Set(uint64_t offset, uint64_t size) noexcept { *this = {offset, size}; }
  void Clear() noexcept { *this = {}; }

  uint64_t GetOffset() const noexcept { return offset_; }
  uint64_t GetSize() const noexcept { return size_; }
  // The offset, if the block is empty.
  uint64_t GetLastByte() const noexcept { return size_ == 0 ? offset_ : offset_ + size_ - 1; }

  // Absorbs a range that touches the block. One that overlaps it throws tStatus::BadPosition, as
  // does an empty range within the block or any range around an empty block.
  bool TryMerge(uint64_t offset, uint64_t size);

 private:
  uint64_t offset_ = 0;
  uint64_t size_ = 0;
};

// The free list of a store: blocks in ascending order, of which no two touch. A request that cannot
// be met answers false and changes nothing.
class UnusedBlockManager {
 public:
  // Throws if the range overlaps a block; the block before it may have grown by then.
  void AddBlock(uint64_t offset, uint64_t size);

  // Takes `size` bytes from the start of the first block that has them.
  bool TakeBlock(uint64_t size, UnusedBlock& taken) noexcept;

  // Takes room for as many whole values as possible, from minCount to maxCount, from the block that
  // begins at `end`.
  bool TryExtend(uint64_t end, uint64_t minCount, uint64_t maxCount, uint64_t valueSize,
                 uint64_t* taken);

  void Clear() noexcept { blocks_.clear(); }
  uint32_t GetCount() const noexcept { return static_cast<uint32_t>(blocks_.size()); }
  // Of the sizes of the blocks; 0 if there are none.
  void GetStatistics(uint64_t* average, uint64_t* max, uint64_t* min) const noexcept;

  // Throws tStatus::InvalidState if blocks are out of order, overlap or touch.
  void CheckConsistency() const;

 private:
  using Blocks = std::vector<UnusedBlock>;

  void TakeFrom(Blocks::iterator block, uint64_t size) noexcept;

  Blocks blocks_;
};

// An empty list on the heap, or null if there is no memory.
UnusedBlockManager* CreateUnusedBlockManager() noexcept;
void DestroyUnusedBlockManager(UnusedBlockManager* manager) noexcept;

}  // namespace qo::util::file::bin
