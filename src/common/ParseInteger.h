#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

// White space as the C runtime knows it in its default locale: the blank, and TAB to CR.
template <typename Char>
constexpr bool IsSpace(Char ch) noexcept {
  return ch == ' ' || (ch >= '\t' && ch <= '\r');
}

template <typename Char>
constexpr bool IsDigit(Char ch) noexcept {
  return ch >= '0' && ch <= '9';
}

template <std::integral T>
struct ParsedInteger {
  T value = 0;
  size_t length = 0;       // of the text that was read; 0 if it holds no number
  bool saturated = false;  // the number lies beyond T, and `value` is the nearest limit
};

// Reads white space, an optional sign and decimal digits from the start of a text, the same way in
// every locale and on every target.
template <std::integral T, typename Char>
constexpr ParsedInteger<T> ParseInteger(std::basic_string_view<Char> text) noexcept {
  size_t i = 0;
  while (i < text.size() && IsSpace(text[i])) ++i;
  if (i == text.size()) return {};
  const bool negative = text[i] == '-';
  i += negative || text[i] == '+';

  using Limits = std::numeric_limits<T>;
  const uint64_t limit =
      negative ? 0 - static_cast<uint64_t>(Limits::min()) : static_cast<uint64_t>(Limits::max());
  const size_t firstDigit = i;
  uint64_t magnitude = 0;
  bool saturated = false;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    const auto digit = static_cast<uint64_t>(text[i] - '0');
    if (magnitude >= limit / 10 && (magnitude > limit / 10 || digit > limit % 10)) [[unlikely]] {
      saturated = true;
      magnitude = limit;
    } else {
      magnitude = magnitude * 10 + digit;
    }
  }
  if (i == firstDigit) return {};
  return {static_cast<T>(negative ? 0 - magnitude : magnitude), i, saturated};
}
