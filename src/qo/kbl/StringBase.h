#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <type_traits>
#include <utility>

#include "qo/kbl/CText.h"

namespace qo::kbl {

// As a position: nothing was found. As a count: up to the end.
inline constexpr uint32_t NoPos = 0xFFFFFFFF;

// A flavour names the character of a string and the code page that connects it with the other
// character width.
struct WideFlavour {
  using Char = char16_t;
  static constexpr const char* kCodePage = "";
};
struct LocalFlavour {
  using Char = char;
  static constexpr const char* kCodePage = "";
};
struct AsciiFlavour {
  using Char = char;
  static constexpr const char* kCodePage = "US-ASCII";
};

// A NUL-terminated string in a block of task memory of its own. Its layout is shared with the host,
// which can take over, change and free any of them.
//
// - The relational operators IGNORE CASE. For an exact comparison use Compare() or View().
// - Even the empty string owns a block, so there is no moving: hand text on with Swap().
// - The text may contain NULs; only the operations that take a C text stop at one.
// - A source may lie anywhere in the string itself. An operation that throws changes nothing.
// - A position beyond the length throws exception::OutOfRange, a count is cut to what is there.
template <typename Flavour>
class StringBase {
 public:
  using Char = typename Flavour::Char;
  using OtherChar = std::conditional_t<std::is_same_v<Char, char>, char16_t, char>;
  using StringView = std::basic_string_view<Char>;

  // A new string's capacity is its length.
  StringBase() : StringBase(StringView()) {}
  StringBase(const StringBase& other) : StringBase(other.View()) {}
  StringBase(const StringBase& source, uint32_t pos, uint32_t count);
  StringBase(const Char* text) : StringBase(ViewOf(text)) {}
  StringBase(const Char* chars, uint32_t count) : StringBase(StringView(chars, count)) {}
  StringBase(const Char* first, const Char* last) : StringBase(ViewOf(first, last)) {}
  StringBase(uint32_t count, Char ch);
  explicit StringBase(StringView text);

  // Conversions from the other character width.
  explicit StringBase(const OtherChar* text) : StringBase(ViewOf(text), Flavour::kCodePage) {}
  StringBase(const OtherChar* chars, uint32_t count)
      : StringBase(OtherView(chars, count), Flavour::kCodePage) {}
  StringBase(const OtherChar* first, const OtherChar* last)
      : StringBase(ViewOf(first, last), Flavour::kCodePage) {}
  template <typename Other,
            std::enable_if_t<std::is_same_v<typename Other::Char, OtherChar>, int> = 0>
  explicit StringBase(const StringBase<Other>& other)
      : StringBase(other.View(), std::conditional_t<kIsWide, Other, Flavour>::kCodePage) {}

  ~StringBase();

  // These keep the block if it is large enough and at most twice too large.
  StringBase& operator=(const StringBase& other);
  StringBase& operator=(const Char* text);
  StringBase& operator=(StringView text);
  // These always take a new block.
  StringBase& operator=(const OtherChar* text);
  StringBase& Assign(const Char* chars, uint32_t count);

  // Appending takes amortised constant time for each character.
  StringBase& Append(StringView text);
  StringBase& Append(const StringBase& source) { return Append(source.View()); }
  StringBase& Append(const StringBase& source, uint32_t pos, uint32_t count);
  StringBase& Append(const Char* text) { return Append(ViewOf(text)); }
  StringBase& Append(const Char* text, uint32_t maxCount) { return Append(ViewOf(text, maxCount)); }
  StringBase& Append(uint32_t count, Char ch);
  StringBase& Append(Char ch) { return Append(1, ch); }
  StringBase& operator+=(const StringBase& source) { return Append(source); }

  friend StringBase operator+(const StringBase& a, const StringBase& b) {
    return Concatenate(a.View(), b.View());
  }
  friend StringBase operator+(const StringBase& a, const Char* b) {
    return Concatenate(a.View(), ViewOf(b));
  }
  friend StringBase operator+(const Char* a, const StringBase& b) {
    return Concatenate(ViewOf(a), b.View());
  }

  uint32_t Length() const noexcept { return static_cast<uint32_t>(end_ - begin_); }
  uint32_t Size() const noexcept { return Length(); }
  uint32_t Capacity() const noexcept { return static_cast<uint32_t>(capacityEnd_ - begin_); }
  bool IsEmpty() const noexcept { return begin_ == end_; }
  bool ContainsNul() const noexcept { return View().find(Char()) != StringView::npos; }

  // Pointers and views live until the string changes. The index is not checked.
  const Char* CStr() const noexcept { return begin_; }
  StringView View() const noexcept { return {begin_, end_}; }
  const Char* Begin() const noexcept { return begin_; }
  Char* Begin() noexcept { return begin_; }
  const Char* End() const noexcept { return end_; }
  Char* End() noexcept { return end_; }
  const Char& operator[](uint32_t index) const noexcept { return begin_[index]; }
  Char& operator[](uint32_t index) noexcept { return begin_[index]; }

  void Swap(StringBase& other) noexcept {
    std::swap(begin_, other.begin_);
    std::swap(end_, other.end_);
    std::swap(capacityEnd_, other.capacityEnd_);
  }

  // Unless `count` is NoPos, pos + count must fit 32 bits.
  StringBase Substr(uint32_t pos, uint32_t count = NoPos) const;
  // Writes no NUL. Returns the number of characters copied.
  uint32_t Copy(Char* destination, uint32_t count, uint32_t pos = 0) const;

  StringBase& Erase(uint32_t pos, uint32_t count = NoPos);
  // Returns the place of the character that followed the range.
  Char* Erase(Char* first, Char* last);
  StringBase& Replace(uint32_t pos, uint32_t count, const StringBase& source,
                      uint32_t sourcePos = 0, uint32_t sourceCount = NoPos);
  StringBase& Resize(uint32_t length, Char ch = Char());

  // Searches are exact, accept any position and give NoPos when they find nothing. A forward search
  // from the length or beyond finds nothing, not even an empty needle.
  uint32_t Find(const StringBase& needle, uint32_t pos = 0) const noexcept;
  uint32_t Find(Char ch, uint32_t pos = 0) const noexcept;
  uint32_t RFind(const StringBase& needle, uint32_t pos = NoPos) const noexcept;
  uint32_t RFind(Char ch, uint32_t pos = NoPos) const noexcept;
  uint32_t FindFirstOf(const StringBase& set, uint32_t pos = 0) const noexcept;
  uint32_t FindFirstNotOf(const StringBase& set, uint32_t pos = 0) const noexcept;
  uint32_t FindLastOf(const StringBase& set, uint32_t pos = NoPos) const noexcept;
  uint32_t FindLastOf(Char ch, uint32_t pos = NoPos) const noexcept { return RFind(ch, pos); }
  uint32_t FindLastNotOf(const StringBase& set, uint32_t pos = NoPos) const noexcept;
  uint32_t FindLastNotOf(Char ch, uint32_t pos = NoPos) const noexcept;

  // Code unit by code unit: the difference of the first units that differ, or else of the lengths.
  int32_t Compare(const StringBase& other) const;
  // The same order up to the first NUL, as -1, 0 or 1.
  int32_t Compare(const Char* text) const noexcept;

  // In the user's locale and without regard to case: -1, 0 or 1.
  int32_t CompareNoCase(const StringBase& other) const;
  int32_t CompareNoCase(const Char* text) const;
  // With a `textCount` of NoPos, `text` is a C text.
  int32_t CompareNoCase(uint32_t pos, uint32_t count, const Char* text,
                        uint32_t textCount = NoPos) const;

  bool operator==(const StringBase& other) const { return CompareNoCase(other) == 0; }
  bool operator==(const Char* text) const { return CompareNoCase(text) == 0; }
  std::weak_ordering operator<=>(const StringBase& other) const {
    return CompareNoCase(other) <=> 0;
  }
  std::weak_ordering operator<=>(const Char* text) const { return CompareNoCase(text) <=> 0; }

 private:
  using OtherView = std::basic_string_view<OtherChar>;
  static constexpr bool kIsWide = std::is_same_v<Char, char16_t>;

  struct Unfilled {
    uint32_t length;
  };
  explicit StringBase(Unfilled text);
  StringBase(OtherView text, const char* codePage);
  static StringBase Concatenate(StringView a, StringView b);

  bool Holds(const Char* ch) const noexcept;
  void SetLength(uint32_t length) noexcept;
  void TakeBlock(void* block, uint32_t capacity) noexcept;
  void SetCapacity(uint32_t capacity);
  bool TrySetCapacity(uint32_t capacity) noexcept;
  void ShrinkIfOversized() noexcept;
  Char* Extend(uint32_t count);
  void Splice(uint32_t pos, uint32_t removed, StringView inserted);

  static constexpr bool HasHostLayout() {
    return offsetof(StringBase, begin_) == 0 && offsetof(StringBase, end_) == 8 &&
           offsetof(StringBase, capacityEnd_) == 16 && sizeof(StringBase) == 24;
  }

  Char* begin_;        // never null
  Char* end_;          // the terminating NUL
  Char* capacityEnd_;  // the last slot of the block
};

extern template class StringBase<WideFlavour>;
extern template class StringBase<LocalFlavour>;
extern template class StringBase<AsciiFlavour>;

using String = StringBase<WideFlavour>;        // UTF-16: all text of the system
using LocalString = StringBase<LocalFlavour>;  // the system ANSI code page
using AsciiString = StringBase<AsciiFlavour>;

}  // namespace qo::kbl
