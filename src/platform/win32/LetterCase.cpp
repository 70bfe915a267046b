/*
 * Leaves letter case to Windows. Comparison follows the rules of the user's locale, so the order
 * is that of a language and not of character numbers.
 */
#include "platform/LetterCase.h"

#include "platform/win32/Win32.h"

namespace platform {

// An empty view may hold a null pointer, which the system refuses.

Order CompareIgnoringCase(std::u16string_view a, std::u16string_view b) noexcept {
  // The cast relies on Order having the values of CSTR_LESS_THAN, CSTR_EQUAL and
  // CSTR_GREATER_THAN, which are 1, 2 and 3.
  return static_cast<Order>(CompareStringW(
      LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.empty() ? L"" : Native(a.data()),
      static_cast<int>(a.size()), b.empty() ? L"" : Native(b.data()), static_cast<int>(b.size())));
}

Order CompareIgnoringCase(std::string_view a, std::string_view b) noexcept {
  return static_cast<Order>(CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE,
                                           a.empty() ? "" : a.data(), static_cast<int>(a.size()),
                                           b.empty() ? "" : b.data(), static_cast<int>(b.size())));
}

char16_t ToUpper(char16_t ch) noexcept {
  // CharUpperW changes a terminated string in place, so the character needs a writable one of its
  // own.
  wchar_t text[] = {ch, L'\0'};
  return CharUpperW(text)[0];
}

char16_t ToLower(char16_t ch) noexcept {
  wchar_t text[] = {ch, L'\0'};
  return CharLowerW(text)[0];
}

}  // namespace platform
