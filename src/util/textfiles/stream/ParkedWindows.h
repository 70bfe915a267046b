#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>

namespace qo::util::file {

// Bytes of a file that reading left unread where it went elsewhere, kept so that coming back to
// them needs no system call: as when column after column is read of lines so long that the read
// cache holds but a few of them.
//
// It keeps up to kCount stretches of up to kSize bytes, which never overlap. Once it is full, it
// keeps what it has and takes no more, so that passes over more lines than it can hold still find
// the first ones. A stretch is lent to be read where it lies, and parking what is left of it then
// copies nothing. Nothing here throws: without memory it keeps nothing.
class ParkedWindows {
 public:
  static constexpr size_t kCount = 256;
  static constexpr size_t kSize = 1024;
  // So many bytes past the end of what is lent may be loaded. They mean nothing.
  static constexpr size_t kSlack = 128;

  // Keeps the first kSize bytes of `bytes`, which lie at `start` in the file, in the place of all
  // that overlap them. What was lent is given back: `bytes` may lie within it.
  void Park(uint64_t start, std::span<const uint8_t> bytes) noexcept;
  // What is kept from `position` on, if anything: it stays where it is, and is kept no more, until
  // it is parked again or given back.
  std::span<const uint8_t> Lend(uint64_t position) noexcept;
  void GiveBack() noexcept;
  // Lent bytes too.
  void Clear() noexcept;

 private:
  struct Window {
    uint64_t start;
    uint32_t size;
    uint32_t slot;
    uint32_t offset;  // of its first byte in the slot
  };

  struct Store {
    std::array<Window, kCount> windows;  // the first `used`, by their start
    std::array<uint32_t, kCount> free;   // the slots after the first `used`
    size_t used = 0;
    std::array<std::array<uint8_t, kSize + kSlack>, kCount> slots;
  };

  std::span<const uint8_t> BytesOf(const Window& window) const noexcept {
    return {store_->slots[window.slot].data() + window.offset, window.size};
  }
  Window* End() const noexcept { return store_->windows.data() + store_->used; }
  // The first window that ends after `position`.
  Window* FirstEndingAfter(uint64_t position) const noexcept;
  void Remove(Window* first, Window* last) noexcept;
  // As FirstEndingAfter, but it looks first at the window after the one last lent, where reading
  // that goes on to the next line finds what it left there.
  Window* FindAround(uint64_t position) const noexcept;

  std::unique_ptr<Store> store_;
  std::optional<size_t> lent_;  // the window, which stays in its place until parked or given back
  size_t next_ = 0;             // the one after the window last lent, if that is still where it was
};

}  // namespace qo::util::file
