#pragma once

#include <string>
#include <string_view>

// Cuts a copy of a text into tokens, one at a time.
class WStringTokenizer {
 public:
  explicit WStringTokenizer(std::u16string_view text) : text_(text) {}

  // Passes over `skipChars`, then takes the characters up to one of `delimiters`, which it
  // consumes. The token is empty if a delimiter comes first, and lives until the next call. Null
  // when nothing but `skipChars` is left.
  const std::u16string* NextToken(std::u16string_view skipChars, std::u16string_view delimiters);

  // The next run of characters that are no separators.
  const std::u16string* NextToken(std::u16string_view separators) {
    return NextToken(separators, separators);
  }

 private:
  std::u16string text_;
  std::u16string token_;
  size_t position_ = 0;
};
