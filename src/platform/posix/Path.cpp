/*
 * Converts text between UTF-16 and the bytes of the system's paths. Encode produces the bytes for
 * both NativePath and ToNativeText, which differ only in where they store them. FromNativePath
 * goes the other way with DecodeFirst, which accepts strictly well-formed UTF-8, so that whatever
 * it refuses can be kept as an escaped byte and restored by Encode.
 */
#include "platform/posix/Path.h"

#include <bit>
#include <optional>

namespace platform {
namespace {

constexpr char32_t kHighSurrogates = 0xD800;
constexpr char32_t kLowSurrogates = 0xDC00;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10FFFF;

bool IsHighSurrogate(char32_t unit) { return unit >> 10 == kHighSurrogates >> 10; }
bool IsLowSurrogate(char32_t unit) { return unit >> 10 == kLowSurrogates >> 10; }
// Covers 0xDC80 to 0xDCFF. Lower values are not needed, since a byte below 0x80 always decodes.
bool IsEscapedByte(char32_t unit) { return unit >> 7 == (kLowSurrogates + 0x80) >> 7; }

size_t EncodedLength(char32_t code) {
  return code < 0x80 ? 1 : code < 0x800 ? 2 : code < kFirstSupplementary ? 3 : 4;
}

// The character that a non-empty text begins with, if it is well-formed.
std::optional<char32_t> DecodeFirst(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  // The leading one bits give the length: 0xE2 is 11100010, so three bytes. Exactly one such bit
  // marks a continuation byte, which cannot begin a character.
  const auto length = static_cast<size_t>(std::countl_one(lead));
  if (length == 0) return lead;
  if (length == 1 || length > 4 || length > text.size()) return std::nullopt;

  // The shift binds tighter than the mask: for 0xE2 the mask is 0x7F >> 3 = 0x0F, leaving 2. The
  // bytes 0x82 and 0xAC then make it 0x20AC.
  char32_t code = lead & 0x7Fu >> length;
  for (const char byte : text.substr(1, length - 1)) {
    if ((byte & 0xC0) != 0x80) return std::nullopt;
    code = code << 6 | static_cast<char32_t>(byte & 0x3F);
  }
  // The length test refuses overlong forms: 0xC0 0xAF would give 0x2F, which needs one byte.
  // Refusing surrogates keeps them free for escaped bytes.
  const bool valid = EncodedLength(code) == length && code <= kLastCodePoint &&
                     !IsHighSurrogate(code) && !IsLowSurrogate(code);
  return valid ? std::optional(code) : std::nullopt;
}

// Calls `put` with each byte of the text in UTF-8.
template <typename Put>
void Encode(std::u16string_view text, Put put) {
  constexpr char32_t kLeadBits[] = {0x00, 0xC0, 0xE0, 0xF0};
  for (size_t i = 0; i < text.size(); ++i) {
    char32_t code = text[i];
    // The second half of a pair never gets here, because the step below consumes it together with
    // the first.
    if (IsEscapedByte(code)) {
      put(static_cast<char>(code - kLowSurrogates));
      continue;
    }
    if (IsHighSurrogate(code) && i + 1 < text.size() && IsLowSurrogate(text[i + 1])) {
      // 0xD83D and 0xDE00 give 0x10000 + (0x3D << 10 | 0x200) = 0x1F600.
      code = kFirstSupplementary + ((code & 0x3FF) << 10 | (text[++i] & 0x3FFu));
    }
    size_t following = EncodedLength(code) - 1;
    put(static_cast<char>(kLeadBits[following] | code >> 6 * following));
    while (following-- > 0) put(static_cast<char>(0x80 | (code >> 6 * following & 0x3F)));
  }
}

}  // namespace

NativePath::NativePath(std::u16string_view path) noexcept {
  Encode(path, [this](char byte) {
    // Bytes beyond PATH_MAX are dropped; the one extra place in the array is for the terminator.
    if (length_ < PATH_MAX) bytes_[length_++] = byte;
  });
  bytes_[length_] = '\0';
}

std::string ToNativeText(std::u16string_view text) {
  std::string bytes;
  Encode(text, [&](char byte) { bytes += byte; });
  return bytes;
}

std::u16string FromNativePath(std::string_view path) {
  std::u16string wide;
  while (!path.empty()) {
    const std::optional<char32_t> code = DecodeFirst(path);
    if (!code) {
      wide += static_cast<char16_t>(kLowSurrogates + static_cast<unsigned char>(path[0]));
    } else if (*code < kFirstSupplementary) {
      wide += static_cast<char16_t>(*code);
    } else {
      wide += static_cast<char16_t>(kHighSurrogates + ((*code - kFirstSupplementary) >> 10));
      // Subtracting 0x10000 would not change the low ten bits, so it is left out here.
      wide += static_cast<char16_t>(kLowSurrogates + (*code & 0x3FF));
    }
    // After a bad byte only that byte is skipped, and the next may begin a character: 0xC3 0x41
    // gives 0xDCC3 and 'A'.
    path.remove_prefix(code ? EncodedLength(*code) : 1);
  }
  return wide;
}

}  // namespace platform
