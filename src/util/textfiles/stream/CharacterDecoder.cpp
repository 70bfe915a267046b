/*
 * Decodes single-byte and double-byte text through a table indexed by the first byte of a
 * character. The constructor asks the system about all 256 bytes once. After that only two-byte
 * characters need a conversion call. UTF-16 uses no table, as Decode puts its two bytes together
 * directly.
 */
#include "util/textfiles/stream/CharacterDecoder.h"

#include <string_view>

namespace qo::util::file {
namespace {

using platform::CodePage;

constexpr uint8_t kAsciiCount = 0x80;
constexpr char16_t kUnmappedAnsi = u'\x25D8';
constexpr char16_t kUnmappedMultiByte = 0;

// The one character that `bytes` stand for. They are not ASCII, so a result that is can only be the
// system's replacement.
char16_t WidenOr(char16_t unmapped, CodePage codePage, std::string_view bytes) {
  // A pair of bytes that widens to two units, such as a surrogate pair, fails the length test
  // below and counts as unmapped.
  char16_t wide[CharacterDecoder::kLongestCharacter] = {};
  const auto [error, length] = platform::Widen(codePage, bytes, wide, std::ssize(wide));
  const bool mapped = error == platform::Error::None && length == 1 && wide[0] >= kAsciiCount;
  return mapped ? wide[0] : unmapped;
}

Character TableEntry(CsvEncoding encoding, CodePage codePage, uint8_t first) {
  if (first < kAsciiCount) return {first, 1};
  const auto byte = static_cast<char>(first);
  if (encoding == CsvEncoding::Ansi) {
    return {WidenOr(kUnmappedAnsi, CodePage::SystemAnsi, {&byte, 1}), 1};
  }
  // The value is a placeholder; the size of 2 sends DecodeInCodePage to convert both bytes
  // together.
  if (platform::IsLeadByte(codePage, byte)) return {kUnmappedMultiByte, 2};
  return {WidenOr(kUnmappedMultiByte, codePage, {&byte, 1}), 1};
}

}  // namespace

CharacterDecoder::CharacterDecoder(CsvEncoding encoding, CodePage codePage) noexcept
    : encoding_(encoding), codePage_(codePage) {
  // With other encodings plainBytes_ stays 0, by which IsKnown tells an unknown one.
  if (encoding != CsvEncoding::Ansi && encoding != CsvEncoding::MultiByte) return;
  plainBytes_ = kAsciiCount;
  for (size_t first = 0; first < table_.size(); ++first) {
    table_[first] = TableEntry(encoding, codePage, static_cast<uint8_t>(first));
    // Lead bytes count through their placeholder 0, as do unmapped single bytes in MultiByte. Ansi
    // never gets here with a value below 0x80, since its replacement is U+25D8.
    ambiguous_ |= first >= kAsciiCount && table_[first].value < kAsciiCount;
  }
}

Character CharacterDecoder::DecodeInCodePage(const uint8_t* bytes) const noexcept {
  if (table_[bytes[0]].size == 1) return table_[bytes[0]];
  return {WidenOr(kUnmappedMultiByte, codePage_, {reinterpret_cast<const char*>(bytes), 2}), 2};
}

}  // namespace qo::util::file
