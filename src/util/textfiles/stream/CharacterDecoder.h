#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "platform/CodePage.h"
#include "util/textfiles/CsvEncoding.h"

namespace qo::util::file {

struct Character {
  char16_t value = 0;
  uint16_t size = 0;  // in the file, in bytes; 0 stands for the end of the data
};

// Turns bytes into characters. An unknown encoding is accepted, but cannot be decoded.
class CharacterDecoder {
 public:
  static constexpr size_t kLongestCharacter = 2;

  // The code page is that of the multi-byte encoding.
  explicit CharacterDecoder(CsvEncoding encoding,
                            platform::CodePage codePage = platform::CodePage::SystemAnsi) noexcept;

  CsvEncoding GetEncoding() const noexcept { return encoding_; }
  platform::CodePage GetCodePage() const noexcept { return codePage_; }
  bool IsUtf16() const noexcept { return encoding_ == CsvEncoding::Utf16; }
  bool IsKnown() const noexcept { return IsUtf16() || plainBytes_ > 0; }

  // Whether ASCII bytes and ASCII characters can be told only by decoding what is not ASCII: the
  // second byte of a character may look like a delimiter.
  bool IsAmbiguous() const noexcept { return ambiguous_; }

  // Of the character that begins with this byte.
  size_t SizeOf(uint8_t first) const noexcept { return IsUtf16() ? 2 : table_[first].size; }

  // `bytes` holds a whole character.
  Character Decode(const uint8_t* bytes) const noexcept {
    if (bytes[0] < plainBytes_) return {bytes[0], 1};
    if (IsUtf16()) return {static_cast<char16_t>(bytes[0] | bytes[1] << 8), 2};
    return DecodeInCodePage(bytes);
  }

 private:
  Character DecodeInCodePage(const uint8_t* bytes) const noexcept;

  CsvEncoding encoding_;
  platform::CodePage codePage_;
  uint8_t plainBytes_ = 0;  // the bytes below it stand for themselves
  bool ambiguous_ = false;
  std::array<Character, 256> table_;  // by first byte
};

}  // namespace qo::util::file
