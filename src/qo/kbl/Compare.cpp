#include "qo/kbl/Compare.h"

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cwctype>
#include <string_view>
#include <utility>

#include "platform/CodePage.h"
#include "qo/kbl/CText.h"
#include "qo/kbl/NumericCast.h"
#include "qo/kbl/osdep/OSVersion.h"

namespace qo::kbl {
namespace {

template <typename View>
int32_t CompareInLocale(View a, View b) {
  NumericCast<int32_t>(std::max(a.size(), b.size()));
  return MapCompareResult(platform::CompareIgnoringCase(a, b));
}

// Removes the first character, of one or two units, from a text that is not empty.
std::u16string_view TakeCharacter(std::u16string_view& text) {
  return std::exchange(text, text.substr(1)).substr(0, 1);
}

std::string_view TakeCharacter(std::string_view& text) {
  const bool isDouble = platform::IsLeadByte(platform::CodePage::SystemAnsi, text[0]);
  const std::string_view character = text.substr(0, isDouble ? 2 : 1);
  text.remove_prefix(character.size());
  return character;
}

int32_t UnitValue(char unit) { return static_cast<unsigned char>(unit); }
int32_t UnitValue(char16_t unit) { return unit; }

int32_t CaselessValue(char unit) { return std::tolower(UnitValue(unit)); }
int32_t CaselessValue(char16_t unit) { return static_cast<int32_t>(std::towupper(unit)); }

template <typename Char>
int32_t CompareBy(int32_t (*value)(Char), std::basic_string_view<Char> a,
                  std::basic_string_view<Char> b) {
  for (size_t i = 0; i < std::min(a.size(), b.size()); ++i) {
    if (const int32_t difference = value(a[i]) - value(b[i])) return difference;
  }
  return NumericCast<int32_t>(std::ssize(a) - std::ssize(b));
}

}  // namespace

int32_t MapCompareResult(platform::Order order) noexcept {
  return order == platform::Order::Less ? -1 : order == platform::Order::Greater ? 1 : 0;
}

template <Character Char>
int32_t CompareNoCase(const Char* a, const Char* b) {
  return CompareInLocale(ViewOf(a), ViewOf(b));
}

template <Character Char>
int32_t CompareNoCase(const Char* first1, const Char* last1, const Char* first2,
                      const Char* last2) {
  if (osdep::IsWindows2000()) return CompareNoCaseWindows2000(first1, last1, first2, last2);
  return CompareInLocale(ViewOf(first1, last1), ViewOf(first2, last2));
}

template <Character Char>
int32_t CompareNoCaseWindows2000(const Char* first1, const Char* last1, const Char* first2,
                                 const Char* last2) {
  std::setlocale(LC_CTYPE, "");
  auto a = ViewOf(first1, last1);
  auto b = ViewOf(first2, last2);
  while (!a.empty() && !b.empty()) {
    if (const int32_t order = CompareInLocale(TakeCharacter(a), TakeCharacter(b))) return order;
  }
  return !a.empty() ? 1 : !b.empty() ? -1 : 0;
}

template <Character Char>
int32_t CompareOrdinal(const Char* a, const Char* b) noexcept {
  return std::clamp(ViewOf(a).compare(ViewOf(b)), -1, 1);
}

template <Character Char>
int32_t CompareOrdinal(const Char* first1, const Char* last1, const Char* first2,
                       const Char* last2) {
  return CompareBy<Char>(UnitValue, ViewOf(first1, last1), ViewOf(first2, last2));
}

int32_t CompareNoCaseCrt(const char16_t* a, const char16_t* b) {
  return CompareBy<char16_t>(CaselessValue, ViewOf(a), ViewOf(b));
}

template <Character Char>
int32_t CompareNoCaseCrt(const Char* first1, const Char* last1, const Char* first2,
                         const Char* last2) {
  return CompareBy<Char>(CaselessValue, ViewOf(first1, last1), ViewOf(first2, last2));
}

using Narrow = const char*;
template int32_t CompareNoCase(Narrow, Narrow);
template int32_t CompareNoCase(Narrow, Narrow, Narrow, Narrow);
template int32_t CompareNoCaseWindows2000(Narrow, Narrow, Narrow, Narrow);
template int32_t CompareOrdinal(Narrow, Narrow) noexcept;
template int32_t CompareOrdinal(Narrow, Narrow, Narrow, Narrow);
template int32_t CompareNoCaseCrt(Narrow, Narrow, Narrow, Narrow);

using Wide = const char16_t*;
template int32_t CompareNoCase(Wide, Wide);
template int32_t CompareNoCase(Wide, Wide, Wide, Wide);
template int32_t CompareNoCaseWindows2000(Wide, Wide, Wide, Wide);
template int32_t CompareOrdinal(Wide, Wide) noexcept;
template int32_t CompareOrdinal(Wide, Wide, Wide, Wide);
template int32_t CompareNoCaseCrt(Wide, Wide, Wide, Wide);

}  // namespace qo::kbl
