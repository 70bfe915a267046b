#pragma once

#include <cstdint>
#include <span>

// printf for numbers in UTF-16, the same in every locale and on every target.
//
// A conversion is '%', the flags '-', '+' and '0', a width, a precision, "I64" or "ll" for a 64-bit
// integer, and one of d, i, u, x, e, f, g; "%%" is a percent sign. Returns the length of the text,
// or -1 if it does not fit or the format is none of these. A buffer of any size above 0 ends up
// NUL-terminated.
int32_t FormatWide(std::span<char16_t> buffer, const char16_t* format, ...);

// One number as text, on the stack: `text.Append(FormattedNumber(u"%u", index).CStr());`
class FormattedNumber {
 public:
  template <typename Number>
  FormattedNumber(const char16_t* format, Number number) noexcept {
    FormatWide(text_, format, number);
  }

  const char16_t* CStr() const noexcept { return text_; }

 private:
  char16_t text_[64];
};
