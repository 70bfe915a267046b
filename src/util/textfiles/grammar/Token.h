#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "util/textfiles/grammar/CsvSyntax.h"
#include "util/textfiles/stream/RunScanner.h"

namespace qo::util::file {

// The text of the field being read. It keeps the head of a very long field and only measures the
// rest, so that no file, not even one with a quote left open, makes reading need more memory.
class Token {
 public:
  static constexpr size_t kHeadSize = 65536;

  // The syntax tells the trim characters.
  explicit Token(const CsvSyntax& syntax) noexcept : syntax_(syntax) {}

  void Clear() noexcept { size_ = dropped_ = droppedTrimmedLength_ = 0; }

  // Characters are added by writing them into Room() and telling Grow how many they are, or singly.
  std::span<char16_t> Room() noexcept { return {text_.data() + size_, kCapacity - size_}; }
  void Grow(size_t count) noexcept {
    size_ += count;
    if (size_ > kHeadSize) [[unlikely]] {
      DropExcess();
    }
  }
  void Append(char16_t ch) noexcept {
    text_[size_] = ch;
    Grow(1);
  }

  // Of the whole field, trim characters included.
  uint64_t Length() const noexcept { return size_ + dropped_; }

  // Overwrites the trim characters at the end with NULs, and returns the length without them.
  uint64_t Trim() noexcept {
    if (droppedTrimmedLength_ > 0) return droppedTrimmedLength_;
    const size_t length = TrimmedEnd(0);
    std::fill(text_.data() + length, text_.data() + size_, u'\0');
    return length;
  }

  std::u16string_view Head() const noexcept { return {text_.data(), size_}; }

 private:
  static constexpr size_t kCapacity = kHeadSize + 4096;

  size_t TrimmedEnd(size_t first) const noexcept {
    size_t end = size_;
    while (end > first && (syntax_.RolesOf(text_[end - 1]) & role::kTrim)) --end;
    return end;
  }

  void DropExcess() noexcept {
    if (const size_t end = TrimmedEnd(kHeadSize); end > kHeadSize) {
      droppedTrimmedLength_ = dropped_ + end;
    }
    dropped_ += size_ - kHeadSize;
    size_ = kHeadSize;
  }

  const CsvSyntax& syntax_;
  size_t size_ = 0;
  uint64_t dropped_ = 0;
  uint64_t droppedTrimmedLength_ = 0;  // 0 while only trim characters were dropped
  std::array<char16_t, kCapacity + kCopyOverrun> text_;
};

}  // namespace qo::util::file
