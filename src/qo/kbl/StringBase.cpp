#include "qo/kbl/StringBase.h"

#include <algorithm>
#include <functional>
#include <string>

#include "qo/kbl/Compare.h"
#include "qo/kbl/Heap.h"
#include "qo/kbl/MessageException.h"
#include "qo/kbl/NumericCast.h"
#include "qo/kbl/SafeInteger.h"
#include "qo/kbl/osdep/CodePages.h"

namespace qo::kbl {
namespace {

using exception::Location;

constexpr Location kBadSubstring{"qo/kbl/StringBase", 627};
constexpr Location kBadCopy{"qo/kbl/StringBase", 1043};
constexpr Location kBadErase{"qo/kbl/StringBase", 1215};
constexpr Location kBadReplace{"qo/kbl/StringBase", 1247};
constexpr Location kTooLarge{"qo/kbl/StringBase", 1253};

template <typename View>
View Slice(View text, uint32_t pos, uint32_t count, Location location) {
  if (pos > text.size()) {
    throw WithLocation(exception::OutOfRange2("String offset out of range"), location);
  }
  return text.substr(pos, count);
}

template <typename View>
uint32_t LengthOf(View text) {
  return NumericCast<uint32_t>(text.size());
}

template <typename Char>
uint32_t BlockSize(uint32_t capacity) {
  SafeInteger<> size = SafeInteger<>(capacity) + 1;
  if constexpr (sizeof(Char) == 2) size.Double();
  return size.Value();
}

// A failed search, npos, becomes NoPos.
uint32_t Position(size_t found) { return static_cast<uint32_t>(found); }

std::u16string Convert(std::string_view text, const char* codePage) {
  return osdep::AnsiToWide(text.data(), text.data() + text.size(), codePage);
}

std::string Convert(std::u16string_view text, const char* codePage) {
  return osdep::WideToAnsi(text.data(), text.data() + text.size(), codePage);
}

template <typename View>
int32_t CompareViewsNoCase(View a, View b) {
  return CompareNoCase(a.data(), a.data() + a.size(), b.data(), b.data() + b.size());
}

}  // namespace

// The block

template <typename Flavour>
StringBase<Flavour>::StringBase(Unfilled text)
    : begin_(static_cast<Char*>(Allocate(BlockSize<Char>(text.length)))),
      end_(begin_ + text.length),
      capacityEnd_(end_) {
  static_assert(HasHostLayout());
  *end_ = Char();
}

template <typename Flavour>
StringBase<Flavour>::~StringBase() {
  Free(std::exchange(begin_, nullptr));
}

template <typename Flavour>
bool StringBase<Flavour>::Holds(const Char* ch) const noexcept {
  return std::less_equal<>()(begin_, ch) && std::less_equal<>()(ch, end_);
}

template <typename Flavour>
void StringBase<Flavour>::SetLength(uint32_t length) noexcept {
  end_ = begin_ + length;
  *end_ = Char();
}

template <typename Flavour>
void StringBase<Flavour>::TakeBlock(void* block, uint32_t capacity) noexcept {
  const uint32_t length = Length();
  begin_ = static_cast<Char*>(block);
  end_ = begin_ + length;
  capacityEnd_ = begin_ + capacity;
}

template <typename Flavour>
void StringBase<Flavour>::SetCapacity(uint32_t capacity) {
  TakeBlock(Reallocate(begin_, BlockSize<Char>(capacity)), capacity);
}

template <typename Flavour>
bool StringBase<Flavour>::TrySetCapacity(uint32_t capacity) noexcept {
  const uint64_t size = (uint64_t{capacity} + 1) * sizeof(Char);
  void* block = size <= SafeInteger<>::MaxValue() ? TryReallocate(begin_, size) : nullptr;
  if (block) TakeBlock(block, capacity);
  return block != nullptr;
}

template <typename Flavour>
void StringBase<Flavour>::ShrinkIfOversized() noexcept {
  if (uint64_t{2} * Length() < Capacity()) TrySetCapacity(Length());
}

// Lengthens the text by `count` characters and returns the first, for the caller to fill them.
template <typename Flavour>
auto StringBase<Flavour>::Extend(uint32_t count) -> Char* {
  const uint32_t needed = (SafeInteger<>(Length()) + count).Value();
  if (needed > Capacity()) {
    SafeInteger<> generous = needed;
    bool overflow = false;
    generous.TryDouble(overflow);
    if (overflow || !TrySetCapacity(generous.Value())) SetCapacity(needed);
  }
  SetLength(needed);
  return end_ - count;
}

// `inserted` lies outside the string.
template <typename Flavour>
void StringBase<Flavour>::Splice(uint32_t pos, uint32_t removed, StringView inserted) {
  const uint64_t length = uint64_t{Length() - removed} + inserted.size();
  if (length >= NoPos) {
    throw WithLocation(exception::BoundExceeded2("Resulting string too large"), kTooLarge);
  }
  if (length > Capacity()) SetCapacity(static_cast<uint32_t>(length));
  std::char_traits<Char>::move(begin_ + pos + inserted.size(), begin_ + pos + removed,
                               Length() - pos - removed);
  std::copy(inserted.begin(), inserted.end(), begin_ + pos);
  SetLength(static_cast<uint32_t>(length));
}

// Construction and assignment

template <typename Flavour>
StringBase<Flavour>::StringBase(StringView text) : StringBase(Unfilled{LengthOf(text)}) {
  std::copy(text.begin(), text.end(), begin_);
}

template <typename Flavour>
StringBase<Flavour>::StringBase(const StringBase& source, uint32_t pos, uint32_t count)
    : StringBase(Slice(source.View(), pos, count, kBadSubstring)) {}

template <typename Flavour>
StringBase<Flavour>::StringBase(uint32_t count, Char ch) : StringBase(Unfilled{count}) {
  std::fill(begin_, end_, ch);
}

template <typename Flavour>
StringBase<Flavour>::StringBase(OtherView text, const char* codePage)
    : StringBase(StringView(Convert(text.substr(0, LengthOf(text)), codePage))) {}

template <typename Flavour>
auto StringBase<Flavour>::Concatenate(StringView a, StringView b) -> StringBase {
  StringBase sum(Unfilled{(SafeInteger<>(LengthOf(a)) + LengthOf(b)).Value()});
  std::copy(b.begin(), b.end(), std::copy(a.begin(), a.end(), sum.begin_));
  return sum;
}

template <typename Flavour>
auto StringBase<Flavour>::operator=(const StringBase& other) -> StringBase& {
  if (this != &other) *this = other.View();
  return *this;
}

template <typename Flavour>
auto StringBase<Flavour>::operator=(const Char* text) -> StringBase& {
  if (text != begin_) *this = ViewOf(text);
  return *this;
}

template <typename Flavour>
auto StringBase<Flavour>::operator=(StringView text) -> StringBase& {
  const uint32_t length = LengthOf(text);
  if (length > Capacity()) SetCapacity(length);  // so `text` is no part of this string
  std::char_traits<Char>::move(begin_, text.data(), length);
  SetLength(length);
  ShrinkIfOversized();
  return *this;
}

template <typename Flavour>
auto StringBase<Flavour>::operator=(const OtherChar* text) -> StringBase& {
  StringBase(text).Swap(*this);
  return *this;
}

template <typename Flavour>
auto StringBase<Flavour>::Assign(const Char* chars, uint32_t count) -> StringBase& {
  StringBase(chars, count).Swap(*this);
  return *this;
}

// Editing

template <typename Flavour>
auto StringBase<Flavour>::Append(StringView text) -> StringBase& {
  const bool isOwn = Holds(text.data());
  const ptrdiff_t offset = isOwn ? text.data() - begin_ : 0;
  Char* tail = Extend(LengthOf(text));
  std::char_traits<Char>::move(tail, isOwn ? begin_ + offset : text.data(), text.size());
  return *this;
}

template <typename Flavour>
auto StringBase<Flavour>::Append(const StringBase& source, uint32_t pos, uint32_t count)
    -> StringBase& {
  return Append(Slice(source.View(), pos, count, kBadSubstring));
}

template <typename Flavour>
auto StringBase<Flavour>::Append(uint32_t count, Char ch) -> StringBase& {
  std::fill_n(Extend(count), count, ch);
  return *this;
}

template <typename Flavour>
auto StringBase<Flavour>::Substr(uint32_t pos, uint32_t count) const -> StringBase {
  const uint32_t end = count == NoPos ? Length() : (SafeInteger<>(pos) + count).Value();
  return {begin_ + std::min(pos, Length()),
          NumericCast<uint32_t>(int64_t{std::min(end, Length())} - pos)};
}

template <typename Flavour>
uint32_t StringBase<Flavour>::Copy(Char* destination, uint32_t count, uint32_t pos) const {
  const StringView part = Slice(View(), pos, count, kBadCopy);
  std::copy(part.begin(), part.end(), destination);
  return LengthOf(part);
}

template <typename Flavour>
auto StringBase<Flavour>::Erase(uint32_t pos, uint32_t count) -> StringBase& {
  Splice(pos, LengthOf(Slice(View(), pos, count, kBadErase)), {});
  ShrinkIfOversized();
  return *this;
}

template <typename Flavour>
auto StringBase<Flavour>::Erase(Char* first, Char* last) -> Char* {
  const auto pos = NumericCast<uint32_t>(first - begin_);
  Erase(pos, NumericCast<uint32_t>(last - first));
  return begin_ + pos;
}

template <typename Flavour>
auto StringBase<Flavour>::Replace(uint32_t pos, uint32_t count, const StringBase& source,
                                  uint32_t sourcePos, uint32_t sourceCount) -> StringBase& {
  if (&source == this) return Replace(pos, count, StringBase(source), sourcePos, sourceCount);
  const uint32_t removed = LengthOf(Slice(View(), pos, count, kBadReplace));
  const StringView inserted = Slice(source.View(), sourcePos, sourceCount, kBadReplace);
  Splice(pos, removed, inserted);
  if (inserted.size() != removed) ShrinkIfOversized();
  return *this;
}

template <typename Flavour>
auto StringBase<Flavour>::Resize(uint32_t length, Char ch) -> StringBase& {
  return length < Length() ? Erase(length) : Append(length - Length(), ch);
}

// Searching

template <typename Flavour>
uint32_t StringBase<Flavour>::Find(const StringBase& needle, uint32_t pos) const noexcept {
  return pos < Length() ? Position(View().find(needle.View(), pos)) : NoPos;
}

template <typename Flavour>
uint32_t StringBase<Flavour>::Find(Char ch, uint32_t pos) const noexcept {
  return Position(View().find(ch, pos));
}

template <typename Flavour>
uint32_t StringBase<Flavour>::RFind(const StringBase& needle, uint32_t pos) const noexcept {
  return Position(View().rfind(needle.View(), pos));
}

template <typename Flavour>
uint32_t StringBase<Flavour>::RFind(Char ch, uint32_t pos) const noexcept {
  return Position(View().rfind(ch, pos));
}

template <typename Flavour>
uint32_t StringBase<Flavour>::FindFirstOf(const StringBase& set, uint32_t pos) const noexcept {
  return Position(View().find_first_of(set.View(), pos));
}

template <typename Flavour>
uint32_t StringBase<Flavour>::FindFirstNotOf(const StringBase& set, uint32_t pos) const noexcept {
  return Position(View().find_first_not_of(set.View(), pos));
}

template <typename Flavour>
uint32_t StringBase<Flavour>::FindLastOf(const StringBase& set, uint32_t pos) const noexcept {
  return Position(View().find_last_of(set.View(), pos));
}

template <typename Flavour>
uint32_t StringBase<Flavour>::FindLastNotOf(const StringBase& set, uint32_t pos) const noexcept {
  return Position(View().find_last_not_of(set.View(), pos));
}

template <typename Flavour>
uint32_t StringBase<Flavour>::FindLastNotOf(Char ch, uint32_t pos) const noexcept {
  return Position(View().find_last_not_of(ch, pos));
}

// Comparing

template <typename Flavour>
int32_t StringBase<Flavour>::Compare(const StringBase& other) const {
  return CompareOrdinal(Begin(), End(), other.Begin(), other.End());
}

template <typename Flavour>
int32_t StringBase<Flavour>::Compare(const Char* text) const noexcept {
  return CompareOrdinal(CStr(), text);
}

template <typename Flavour>
int32_t StringBase<Flavour>::CompareNoCase(const StringBase& other) const {
  return CompareViewsNoCase(View(), other.View());
}

template <typename Flavour>
int32_t StringBase<Flavour>::CompareNoCase(const Char* text) const {
  return kbl::CompareNoCase(CStr(), text);
}

template <typename Flavour>
int32_t StringBase<Flavour>::CompareNoCase(uint32_t pos, uint32_t count, const Char* text,
                                           uint32_t textCount) const {
  return CompareViewsNoCase(Slice(View(), pos, count, kBadSubstring),
                            textCount == NoPos ? ViewOf(text) : StringView(text, textCount));
}

template class StringBase<WideFlavour>;
template class StringBase<LocalFlavour>;
template class StringBase<AsciiFlavour>;

}  // namespace qo::kbl
