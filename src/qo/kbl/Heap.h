#pragma once

#include <cstdint>

// Blocks of task memory, which any module of the process can free. The Try forms answer a shortage
// with null, the others with std::bad_alloc; a block that cannot be reallocated stays as it was.
namespace qo::kbl {

[[nodiscard]] void* Allocate(uint64_t size);
[[nodiscard]] void* TryAllocate(uint64_t size) noexcept;

// `block` may be null. A size of 0 never throws, and may give null.
[[nodiscard]] void* Reallocate(void* block, uint64_t size);
[[nodiscard]] void* TryReallocate(void* block, uint64_t size) noexcept;

// `block` may be null.
void Free(void* block) noexcept;

}  // namespace qo::kbl
