#pragma once

#include <cstdint>
#include <optional>

#include "util/textfiles/stream/CachedFileIO.h"
#include "util/textfiles/stream/CharacterDecoder.h"
#include "util/textfiles/stream/RunScanner.h"

namespace qo::util::file {

// The characters of a file, each with its byte position.
//
// Only the end of the file ends the data, and a character that it cuts short is dropped. The end
// holds until the next seek, even if the file grows. Every failure throws Exception and leaves the
// stream in front of the character that it could not read.
class CharacterStream {
 public:
  // Adds a reference to the file.
  CharacterStream(IFileIO* file, CsvEncoding encoding, uint64_t position);

  // False at the end of the data.
  bool ReadChar(char16_t& ch);

  // The next character, which stays unread until it is handed to Consume.
  Character Peek() {
    const auto bytes = cache_.Unread();
    if (bytes.size() < CharacterDecoder::kLongestCharacter) [[unlikely]] {
      return PeekAcrossRefill();
    }
    return decoder_.Decode(bytes.data());
  }
  void Consume(Character next) noexcept { cache_.Consume(next.size); }

  // Calls `scan` with the RunScanner of the encoding, for one of its operations.
  template <typename Scan>
  auto ScanRun(Scan scan) noexcept {
    if (decoder_.IsUtf16()) return scan(RunScanner<char16_t>(cache_, false));
    return scan(RunScanner<uint8_t>(cache_, decoder_.IsAmbiguous()));
  }

  // Of the next character.
  uint64_t Tell() const noexcept { return cache_.Tell(); }
  // These remove the mark. See CachedFileIO for what becomes of the cached bytes.
  void Seek(uint64_t position);
  void SeekCached(uint64_t position) noexcept {
    mark_ = end_ = std::nullopt;
    cache_.SeekCached(position);
  }
  void DiscardCache() noexcept { cache_.Discard(); }

  // Remembers the position. False, and no change, if there is a mark already.
  bool Mark() noexcept;
  // Gives back what was read since the mark and, if that is anything, removes the mark. False if
  // there is none.
  bool Reset() noexcept;
  void Unmark() noexcept { mark_.reset(); }

  // The end is known only once a read has met it.
  bool IsEof() const noexcept { return end_ == Tell(); }
  bool HasMore() const noexcept { return !IsEof(); }

  void SetEncoding(CsvEncoding encoding) noexcept;
  CsvEncoding GetEncoding() const noexcept { return decoder_.GetEncoding(); }
  // The bytes in a code unit.
  uint32_t UnitSize() const;
  // A name that ends in a code page, as "Japanese_Japan.932" does, selects it for the multi-byte
  // encoding. Any other name selects the system's.
  void SetLocaleName(const kbl::String& name) noexcept;

 private:
  Character PeekAcrossRefill();

  CachedFileIO cache_;
  CharacterDecoder decoder_;
  std::optional<uint64_t> mark_;
  std::optional<uint64_t> end_;
};

}  // namespace qo::util::file
