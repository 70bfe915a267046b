#pragma once

#include <string>
#include <string_view>

constexpr char16_t ToLowerAscii(char16_t ch) noexcept {
  return ch >= u'A' && ch <= u'Z' ? static_cast<char16_t>(ch - u'A' + u'a') : ch;
}

// Orders texts without regard to the case of the letters A to Z.
struct WStringLessNoCase {
  bool operator()(std::u16string_view a, std::u16string_view b) const noexcept;
};

// A copy without the characters of `set` at its start, its end, or both.
std::u16string TrimLeft(std::u16string_view text, std::u16string_view set);
std::u16string TrimRight(std::u16string_view text, std::u16string_view set);
std::u16string Trim(std::u16string_view text, std::u16string_view set);

// A copy with `to` in the place of every `from`, which is not empty. What was put in is not
// searched again.
std::u16string ReplaceAll(std::u16string_view text, std::u16string_view from,
                          std::u16string_view to);
