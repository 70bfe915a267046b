/*
 * Walks a format once from left to right, copying plain characters and turning each conversion
 * into text in two stages. The number is first printed to a narrow scratch buffer with
 * std::to_chars, which ignores the locale; then sign, zeros and padding are laid around its digits
 * in the output. Truncation and a bad format set the same failure flag, which is read only at the
 * end, so the text written so far is still NUL-terminated.
 */
#include "common/FormatWide.h"

#include <algorithm>
#include <charconv>
#include <cstdarg>
#include <optional>
#include <string_view>
#include <utility>

#include "common/ParseInteger.h"

namespace {

// Fills a buffer as far as it goes, keeping the last place for the NUL.
class Output {
 public:
  explicit Output(std::span<char16_t> buffer) : buffer_(buffer) {}

  void Put(char16_t ch, size_t count = 1) {
    // The buffer must not be empty, or the subtraction would wrap. With 4 units and 3 written, 4 -
    // 1 - 3 leaves room for 0, and a further character counts as a failure.
    const size_t fitting = std::min(count, buffer_.size() - 1 - length_);
    std::fill_n(&buffer_[length_], fitting, ch);
    length_ += fitting;
    if (fitting < count) Fail();
  }

  void Put(std::string_view text) {
    for (const char ch : text) Put(static_cast<char16_t>(ch));
  }

  void Fail() { failed_ = true; }

  int32_t Finish() {
    buffer_[length_] = u'\0';
    return failed_ ? -1 : static_cast<int32_t>(length_);
  }

 private:
  std::span<char16_t> buffer_;
  size_t length_ = 0;
  bool failed_ = false;
};

struct Conversion {
  bool leftAligned = false;
  bool plusSign = false;
  bool zeroPadded = false;
  size_t width = 0;
  std::optional<uint16_t> precision;
  bool is64Bit = false;
  char16_t type = u'\0';

  bool IsFloating() const { return type == u'e' || type == u'f' || type == u'g'; }
};

bool Take(std::u16string_view& format, std::u16string_view prefix) {
  if (!format.starts_with(prefix)) return false;
  format.remove_prefix(prefix.size());
  return true;
}

uint16_t TakeNumber(std::u16string_view& format) {
  // ParseInteger would also accept white space and a sign, so a digit is required first. A number
  // beyond 65535 is read whole and saturates there.
  if (format.empty() || !IsDigit(format[0])) return 0;
  const auto number = ParseInteger<uint16_t>(format);
  format.remove_prefix(number.length);
  return number.value;
}

// Takes what follows a '%'.
Conversion TakeConversion(std::u16string_view& format) {
  Conversion conversion;
  for (;;) {
    if (Take(format, u"-")) {
      conversion.leftAligned = true;
    } else if (Take(format, u"+")) {
      conversion.plusSign = true;
    } else if (Take(format, u"0")) {
      conversion.zeroPadded = true;
    } else {
      break;
    }
  }
  // The flags are gone by now, so in "%05d" the 0 is a flag and the width is 5.
  conversion.width = TakeNumber(format);
  if (Take(format, u".")) conversion.precision = TakeNumber(format);
  conversion.is64Bit = Take(format, u"I64") || Take(format, u"ll");
  if (!format.empty()) conversion.type = std::exchange(format, format.substr(1))[0];
  return conversion;
}

// Reads one argument for a known type and none for an unknown one. The list is passed by reference
// so that the next conversion goes on with the argument after it.
std::to_chars_result PrintArgument(char* first, char* last, const Conversion& conversion,
                                   std::va_list& arguments) {
  const auto floating = [&](std::chars_format style) {
    return std::to_chars(first, last, va_arg(arguments, double), style,
                         conversion.precision.value_or(6));
  };
  switch (conversion.type) {
    case u'd':
    case u'i':
      return std::to_chars(
          first, last,
          conversion.is64Bit ? va_arg(arguments, int64_t) : va_arg(arguments, int32_t));
    case u'u':
    case u'x':
      return std::to_chars(
          first, last,
          conversion.is64Bit ? va_arg(arguments, uint64_t) : va_arg(arguments, uint32_t),
          conversion.type == u'x' ? 16 : 10);
    case u'e': return floating(std::chars_format::scientific);
    case u'f': return floating(std::chars_format::fixed);
    case u'g': return floating(std::chars_format::general);
    default: return {first, std::errc::invalid_argument};
  }
}

void PutNumber(Output& out, const Conversion& conversion, std::string_view digits) {
  const std::string_view sign = digits.starts_with('-') ? "-" : conversion.plusSign ? "+" : "";
  if (sign == "-") digits.remove_prefix(1);

  // A floating precision has already been applied by to_chars; for an integer it is the least
  // number of digits. "%6.3d" with -7 gives 2 zeros, a length of 4 and a padding of 2: "  -007".
  const size_t minDigits = conversion.IsFloating() ? 0 : conversion.precision.value_or(0);
  const size_t zeros = std::max(minDigits, digits.size()) - digits.size();
  const size_t length = sign.size() + zeros + digits.size();
  const size_t padding = std::max(conversion.width, length) - length;
  const bool padsWithZeros = conversion.zeroPadded && !conversion.leftAligned;

  if (!conversion.leftAligned && !padsWithZeros) out.Put(u' ', padding);
  out.Put(sign);
  // Padding zeros go between sign and digits: "%+06d" with 42 gives "+00042".
  out.Put(u'0', zeros + (padsWithZeros ? padding : 0));
  out.Put(digits);
  if (conversion.leftAligned) out.Put(u' ', padding);
}

}  // namespace

int32_t FormatWide(std::span<char16_t> buffer, const char16_t* format, ...) {
  if (buffer.empty()) return -1;
  Output out(buffer);
  std::va_list arguments;
  va_start(arguments, format);
  for (std::u16string_view rest = format; !rest.empty();) {
    // Tested before the single '%', which would otherwise take the second one for a conversion
    // type.
    if (Take(rest, u"%%")) {
      out.Put(u'%');
    } else if (Take(rest, u"%")) {
      const Conversion conversion = TakeConversion(rest);
      char digits[512];  // the largest double has 309 before the point
      const auto [end, error] = PrintArgument(digits, std::end(digits), conversion, arguments);
      // Also reached when the number outgrows the scratch buffer, as with "%.600f". Leaving the
      // loop rather than the function keeps va_end and Finish on the path.
      if (error != std::errc()) {
        out.Fail();
        break;
      }
      PutNumber(out, conversion, {digits, end});
    } else {
      out.Put(rest[0]);
      rest.remove_prefix(1);
    }
  }
  va_end(arguments);
  return out.Finish();
}
