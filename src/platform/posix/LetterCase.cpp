/*
 * Changes and compares letter case one UTF-16 unit at a time. ASCII is handled by arithmetic;
 * other units go to the system's tables, which are loaded when first needed. Comparison folds both
 * sides to lower case and orders them by the numbers of the units, not by the alphabet of a
 * language. Bytes are widened first and then follow the same path.
 */
#include "platform/LetterCase.h"

#include <locale.h>
#include <wctype.h>

#include <algorithm>

#include "platform/CodePage.h"

namespace platform {
namespace {

// The system's Unicode case tables, whatever locale the process has chosen. On a system without
// them only the letters of ASCII have a case.
class CaseTables {
 public:
  CaseTables() = default;
  CaseTables(const CaseTables&) = delete;
  CaseTables& operator=(const CaseTables&) = delete;
  ~CaseTables() {
    // freelocale must not be given a null locale, which is what a failed newlocale leaves here.
    if (locale_) freelocale(locale_);
  }

  char16_t Map(wint_t (*map)(wint_t, locale_t), char16_t ch) const {
    return locale_ ? static_cast<char16_t>(map(ch, locale_)) : ch;
  }

 private:
  locale_t locale_ = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
};

// Created on first use, so it also works for callers that run during static initialisation.
const CaseTables& Tables() {
  static const CaseTables tables;
  return tables;
}

// The two cases of an ASCII letter differ in this bit alone: 'A' is 0x41 and 'a' is 0x61.
constexpr char16_t kAsciiCaseBit = 0x20;

char16_t Fold(char16_t ch) { return ToLower(ch); }

char16_t Fold(char byte) {
  char16_t ch = 0;
  static_cast<void>(Widen(CodePage::SystemAnsi, {&byte, 1}, &ch, 1));  // every byte converts
  return ToLower(ch);
}

template <typename Char>
Order Compare(std::basic_string_view<Char> a, std::basic_string_view<Char> b) {
  // Folding down puts '_' (0x5F) before the letters, which start at 0x61. A text that is the
  // beginning of another comes first.
  const auto order = std::lexicographical_compare_three_way(
      a.begin(), a.end(), b.begin(), b.end(), [](Char x, Char y) { return Fold(x) <=> Fold(y); });
  return order < 0 ? Order::Less : order > 0 ? Order::Greater : Order::Equal;
}

}  // namespace

Order CompareIgnoringCase(std::u16string_view a, std::u16string_view b) noexcept {
  return Compare(a, b);
}

Order CompareIgnoringCase(std::string_view a, std::string_view b) noexcept { return Compare(a, b); }

char16_t ToUpper(char16_t ch) noexcept {
  if (ch >= 0x80) return Tables().Map(towupper_l, ch);
  return ch >= u'a' && ch <= u'z' ? ch ^ kAsciiCaseBit : ch;
}

char16_t ToLower(char16_t ch) noexcept {
  if (ch >= 0x80) return Tables().Map(towlower_l, ch);
  return ch >= u'A' && ch <= u'Z' ? ch ^ kAsciiCaseBit : ch;
}

}  // namespace platform
