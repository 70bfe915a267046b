#include "qo/kbl/Heap.h"

#include <new>

#include "platform/System.h"

namespace qo::kbl {
namespace {

// The same text whichever standard library is at hand.
class BadAllocation final : public std::bad_alloc {
 public:
  const char* what() const noexcept override { return "bad allocation"; }
};

}  // namespace

void* Allocate(uint64_t size) {
  void* block = TryAllocate(size);
  if (!block) throw BadAllocation();
  return block;
}

void* TryAllocate(uint64_t size) noexcept { return platform::GetSystem().Allocate(size); }

void* Reallocate(void* block, uint64_t size) {
  void* moved = TryReallocate(block, size);
  if (!moved && size > 0) throw BadAllocation();
  return moved;
}

void* TryReallocate(void* block, uint64_t size) noexcept {
  return platform::GetSystem().Reallocate(block, size);
}

void Free(void* block) noexcept {
  if (block) platform::GetSystem().Free(block);
}

}  // namespace qo::kbl
