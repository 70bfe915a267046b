#pragma once

#include <cstdint>
#include <string>

// The UTF-8 of serialised strings: every UTF-16 code unit, a surrogate too, is one sequence of 1 to
// 3 bytes. A malformed sequence, or one of 4 bytes, throws exception::InvalidSequence. A null
// pointer is the empty text.
namespace qo::kbl {

std::string WideToUtf8(const char16_t* first, const char16_t* last);
std::string WideToUtf8(const char16_t* text);

// The number of bytes of as many leading units as fit into `maxBytes`.
uint64_t Utf8Length(const char16_t* first, const char16_t* last,
                    uint64_t maxBytes = UINT64_MAX) noexcept;
uint64_t Utf8Length(const char16_t* text) noexcept;

std::u16string Utf8ToWide(const char* bytes, uint32_t byteCount);
uint32_t Utf8ToWideLength(const char* bytes, uint32_t byteCount);

// Decodes one sequence of a NUL-terminated text and returns its length in bytes. With `lengthOnly`,
// `out` becomes 0.
int32_t DecodeUtf8Char(char16_t& out, const char* bytes, bool lengthOnly);

}  // namespace qo::kbl
