#pragma once

#include <cstddef>
#include <string_view>

namespace qo::kbl {

// A C text is a pointer to NUL-terminated characters; null stands for the empty text.
template <typename Char>
constexpr std::basic_string_view<Char> ViewOf(const Char* text) noexcept {
  return text ? std::basic_string_view<Char>(text) : std::basic_string_view<Char>();
}

// Reads no more than `maxLength` characters, which need not be terminated.
template <typename Char>
constexpr std::basic_string_view<Char> ViewOf(const Char* text, size_t maxLength) noexcept {
  size_t length = 0;
  while (text && length < maxLength && text[length] != Char()) ++length;
  return {text, length};
}

// The characters of a range; a null `first` stands for the empty text.
template <typename Char>
constexpr std::basic_string_view<Char> ViewOf(const Char* first, const Char* last) noexcept {
  return first ? std::basic_string_view<Char>(first, last) : std::basic_string_view<Char>();
}

}  // namespace qo::kbl
