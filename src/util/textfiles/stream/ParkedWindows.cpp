#include "util/textfiles/stream/ParkedWindows.h"

#include <algorithm>
#include <new>

namespace qo::util::file {

void ParkedWindows::Park(uint64_t start, std::span<const uint8_t> bytes) noexcept {
  if (bytes.empty()) return;
  if (!store_) {
    store_.reset(new (std::nothrow) Store);
    if (!store_) return;
    for (uint32_t slot = 0; slot < kCount; ++slot) store_->free[slot] = slot;
  }
  Store& store = *store_;
  const auto size = static_cast<uint32_t>(std::min(bytes.size(), kSize));
  Window* const first = FirstEndingAfter(start);
  Window* last = first;
  while (last != store.windows.data() + store.used && last->start < start + size) ++last;
  Remove(first, last);
  if (store.used == kCount) return;

  const uint32_t slot = store.free[store.used];
  std::copy_n(bytes.data(), size, store.slots[slot].data());
  Window* const end = store.windows.data() + store.used;
  std::copy_backward(first, end, end + 1);
  *first = {start, size, slot};
  ++store.used;
}

size_t ParkedWindows::Take(uint64_t position, std::span<uint8_t> room) noexcept {
  if (!store_) return 0;
  Window* const window = FirstEndingAfter(position);
  if (window == store_->windows.data() + store_->used || window->start > position) return 0;
  const auto skipped = static_cast<size_t>(position - window->start);
  const size_t size = std::min(window->size - skipped, room.size());
  std::copy_n(store_->slots[window->slot].data() + skipped, size, room.data());
  Remove(window, window + 1);
  return size;
}

void ParkedWindows::Clear() noexcept {
  if (store_) Remove(store_->windows.data(), store_->windows.data() + store_->used);
}

ParkedWindows::Window* ParkedWindows::FirstEndingAfter(uint64_t position) const noexcept {
  Window* const windows = store_->windows.data();
  return std::upper_bound(
      windows, windows + store_->used, position,
      [](uint64_t at, const Window& window) { return at < window.start + window.size; });
}

// Gives their slots back.
void ParkedWindows::Remove(Window* first, Window* last) noexcept {
  Store& store = *store_;
  const auto removed = static_cast<size_t>(last - first);
  for (size_t i = 0; i < removed; ++i) store.free[store.used - removed + i] = first[i].slot;
  std::copy(last, store.windows.data() + store.used, first);
  store.used -= removed;
}

}  // namespace qo::util::file
