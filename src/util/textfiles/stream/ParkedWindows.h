#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

namespace qo::util::file {

// Bytes of a file that reading left unread where it went elsewhere, kept so that coming back to
// them needs no system call: as when column after column is read of lines so long that the read
// cache holds but a few of them.
//
// It keeps up to kCount stretches of up to kSize bytes, which never overlap. Once it is full, it
// keeps what it has and takes no more, so that passes over more lines than it can hold still find
// the first ones. Nothing here throws: without memory it keeps nothing.
class ParkedWindows {
 public:
  static constexpr size_t kCount = 256;
  static constexpr size_t kSize = 1024;

  // Keeps the first kSize bytes of `bytes`, which lie at `start` in the file, in the place of all
  // that overlap them.
  void Park(uint64_t start, std::span<const uint8_t> bytes) noexcept;
  // Copies what is kept from `position` on into `room`, which holds at least kSize bytes, and
  // forgets it. Returns the number of bytes: 0 if none are kept there.
  size_t Take(uint64_t position, std::span<uint8_t> room) noexcept;
  void Clear() noexcept;

 private:
  struct Window {
    uint64_t start;
    uint32_t size;
    uint32_t slot;
  };

  struct Store {
    std::array<Window, kCount> windows;  // the first `used`, by their start
    std::array<uint32_t, kCount> free;   // the slots after the first `used`
    size_t used = 0;
    std::array<std::array<uint8_t, kSize>, kCount> slots;
  };

  // The first window that ends after `position`.
  Window* FirstEndingAfter(uint64_t position) const noexcept;
  void Remove(Window* first, Window* last) noexcept;

  std::unique_ptr<Store> store_;
};

}  // namespace qo::util::file
