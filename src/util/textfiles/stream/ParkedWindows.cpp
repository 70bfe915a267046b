#include "util/textfiles/stream/ParkedWindows.h"

#include <algorithm>
#include <new>

namespace qo::util::file {

void ParkedWindows::Park(uint64_t start, std::span<const uint8_t> bytes) noexcept {
  const auto size = static_cast<uint32_t>(std::min(bytes.size(), kSize));
  if (lent_) {
    Window& window = store_->windows[*lent_];
    const std::span<const uint8_t> lent = BytesOf(window);
    if (!bytes.empty() && bytes.data() >= lent.data() &&
        bytes.data() + size <= std::to_address(lent.end())) {
      window.offset += static_cast<uint32_t>(bytes.data() - lent.data());
      window.start = start;
      window.size = size;
      lent_.reset();
      return;
    }
    GiveBack();
  }
  if (bytes.empty()) return;
  if (!store_) {
    store_.reset(new (std::nothrow) Store);
    if (!store_) return;
    for (uint32_t slot = 0; slot < kCount; ++slot) store_->free[slot] = slot;
  }
  Store& store = *store_;
  Window* const first = FirstEndingAfter(start);
  Window* last = first;
  while (last != End() && last->start < start + size) ++last;
  Remove(first, last);
  if (store.used == kCount) return;

  const uint32_t slot = store.free[store.used];
  std::copy_n(bytes.data(), size, store.slots[slot].data());
  std::copy_backward(first, End(), End() + 1);
  *first = {start, size, slot, 0};
  ++store.used;
}

std::span<const uint8_t> ParkedWindows::Lend(uint64_t position) noexcept {
  GiveBack();
  if (!store_) return {};
  Window* const window = FindAround(position);
  if (window == End() || window->start > position) return {};
  lent_ = static_cast<size_t>(window - store_->windows.data());
  next_ = *lent_ + 1;
  return BytesOf(*window).subspan(static_cast<size_t>(position - window->start));
}

void ParkedWindows::GiveBack() noexcept {
  if (!lent_) return;
  Window* const window = store_->windows.data() + *lent_;
  lent_.reset();
  Remove(window, window + 1);
}

ParkedWindows::Window* ParkedWindows::FindAround(uint64_t position) const noexcept {
  Window* const guess = store_->windows.data() + next_;
  const bool fits =
      guess < End() && guess->start <= position && position - guess->start < guess->size;
  return fits ? guess : FirstEndingAfter(position);
}

void ParkedWindows::Clear() noexcept {
  lent_.reset();
  next_ = 0;
  if (store_) Remove(store_->windows.data(), End());
}

ParkedWindows::Window* ParkedWindows::FirstEndingAfter(uint64_t position) const noexcept {
  return std::upper_bound(
      store_->windows.data(), End(), position,
      [](uint64_t at, const Window& window) { return at < window.start + window.size; });
}

// Gives their slots back.
void ParkedWindows::Remove(Window* first, Window* last) noexcept {
  Store& store = *store_;
  const auto removed = static_cast<size_t>(last - first);
  for (size_t i = 0; i < removed; ++i) store.free[store.used - removed + i] = first[i].slot;
  std::copy(last, End(), first);
  store.used -= removed;
}

}  // namespace qo::util::file
