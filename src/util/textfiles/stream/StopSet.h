#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>

#include "util/textfiles/stream/UnitWindow.h"

namespace qo::util::file {

// The characters that a scan must not pass over. Only the ASCII ones are searched for by value: one
// member beyond ASCII stops the scan at everything beyond ASCII, for the caller to decode and
// judge.
class StopSet {
 public:
  static constexpr bool IsAscii(char16_t ch) noexcept { return ch < kAsciiCount; }

  void Add(char16_t ch) noexcept {
    if (!IsAscii(ch)) {
      hasNonAscii_ = true;
    } else if (!members_[ch]) {
      members_[ch] = true;
      patterns_[count_++] = platform::Lanes{} + static_cast<int8_t>(ch);
    }
  }

  bool HasNonAscii() const noexcept { return hasNonAscii_; }

  template <size_t kSize>
  uint64_t AsciiMembersIn(const UnitWindow<kSize>& window) const noexcept {
    return window.Matching(patterns_.data(), count_);
  }

 private:
  static constexpr size_t kAsciiCount = 0x80;

  size_t count_ = 0;
  bool hasNonAscii_ = false;
  std::bitset<kAsciiCount> members_;
  std::array<platform::Lanes, kAsciiCount> patterns_ = {};
};

}  // namespace qo::util::file
