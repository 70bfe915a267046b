#pragma once

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <span>

#include "util/textfiles/stream/CachedFileIO.h"
#include "util/textfiles/stream/StopSet.h"
#include "util/textfiles/stream/UnitWindow.h"

namespace qo::util::file {

// RunScanner::Copy may write so many characters past the room it is given.
inline constexpr size_t kCopyOverrun = 16;

// Passes over a run of ordinary characters in the cache, a window at a time. It knows no grammar
// and never refills: a run also ends where the cached bytes do, and may end at any character that
// is not ASCII. Wherever it ends, a character begins.
template <typename Unit>
class RunScanner {
 public:
  // In an `ambiguous` encoding every run ends at the first unit that is not ASCII.
  RunScanner(CachedFileIO& cache, bool ambiguous) noexcept
      : cache_(cache),
        bytes_(cache.Unread().data()),
        count_(cache.Unread().size() / sizeof(Unit)),
        ambiguous_(ambiguous) {}

  void Skip(const StopSet& stops) noexcept {
    for (size_t at = 0; at < count_; at += kStride) {
      if (const uint64_t found = StopsIn(WindowAt<kStride>(at), stops)) {
        return Consume(std::min(at + First(found), count_));
      }
    }
    Consume(count_);
  }

  // Returns the number of characters copied.
  size_t Copy(const StopSet& stops, std::span<char16_t> room) noexcept {
    const size_t limit = std::min(count_, room.size());
    size_t length = limit;
    for (size_t at = 0; at < limit; at += kCopyOverrun) {
      const auto window = WindowAt<kCopyOverrun>(at);
      window.WidenTo(room.data() + at);
      if (const uint64_t found = stops.AsciiMembersIn(window) | window.NonAscii()) {
        length = std::min(at + First(found), limit);
        break;
      }
    }
    Consume(length);
    return length;
  }

  // Moves to just behind the last of up to `wanted` (at least 1) separators in the run, and returns
  // their number. Separators that are not ASCII must be among the stops.
  uint64_t SkipSeparated(const StopSet& separators, const StopSet& stops,
                         uint64_t wanted) noexcept {
    uint64_t passed = 0;
    size_t length = 0;
    uint64_t ends = 0;
    for (size_t at = 0; at < count_ && ends == 0 && passed < wanted; at += kStride) {
      const auto window = WindowAt<kStride>(at);
      ends = StopsIn(window, stops);
      if (count_ - at < kStride) ends |= uint64_t{1} << (count_ - at);
      const uint64_t inRun = ~ends & (ends - 1);
      for (uint64_t found = separators.AsciiMembersIn(window) & inRun;
           found != 0 && passed < wanted; found &= found - 1) {
        length = at + First(found) + 1;
        ++passed;
      }
    }
    Consume(length);
    return passed;
  }

 private:
  static constexpr size_t kStride = 64;
  static_assert(kStride * sizeof(Unit) <= CachedFileIO::kPadding);

  static size_t First(uint64_t units) noexcept {
    return static_cast<size_t>(std::countr_zero(units));
  }

  template <size_t kSize>
  UnitWindow<kSize> WindowAt(size_t at) const noexcept {
    return UnitWindow<kSize>::template Load<Unit>(bytes_ + at * sizeof(Unit));
  }

  uint64_t StopsIn(const UnitWindow<kStride>& window, const StopSet& stops) const noexcept {
    uint64_t found = stops.AsciiMembersIn(window);
    if (ambiguous_ || stops.HasNonAscii()) [[unlikely]] {
      found |= window.NonAscii();
    }
    return found;
  }

  void Consume(size_t units) noexcept { cache_.Consume(units * sizeof(Unit)); }

  CachedFileIO& cache_;
  const uint8_t* const bytes_;
  const size_t count_;
  const bool ambiguous_;
};

}  // namespace qo::util::file
