#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Error.h"

namespace platform {

// A narrow encoding, by its Windows number.
enum class CodePage : uint32_t {
  SystemAnsi = 0,  // Windows1252 on POSIX
  Japanese = 932,
  Windows1252 = 1252,
  UsAscii = 20127,
};

struct Conversion {
  Error error;
  int32_t length;  // of the converted text
};

// Convert a text of 1 to 2^31 - 1 units into `out`, which holds `capacity` units; with a capacity
// of 0 they only measure it. No NUL is added. What a code page cannot express becomes '?' or, on
// Windows, a character that looks alike.
[[nodiscard]] Conversion Narrow(CodePage codePage, std::u16string_view text, char* out,
                                int32_t capacity) noexcept;
[[nodiscard]] Conversion Widen(CodePage codePage, std::string_view text, char16_t* out,
                               int32_t capacity) noexcept;

// Whether `byte` begins a character of two bytes.
bool IsLeadByte(CodePage codePage, char byte) noexcept;

}  // namespace platform
