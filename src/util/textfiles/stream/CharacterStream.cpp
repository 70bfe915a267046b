/*
 * Reads characters one at a time from a cached file, by pairing the cache, which holds raw bytes,
 * with a decoder. Because nothing is decoded ahead, the encoding or code page can change in the
 * middle of a file. A mark and the end found by reading are kept as file positions, and Seek
 * forgets both.
 */
#include "util/textfiles/stream/CharacterStream.h"

#include <string_view>

#include "common/ParseInteger.h"
#include "util/binaryfiles/Exception.h"

namespace qo::util::file {
namespace {

using platform::CodePage;

// Takes the number behind the last dot, 1252 for "German_Germany.1252". Converting one letter
// without an output buffer tests whether the system knows that code page.
CodePage CodePageOfLocale(std::u16string_view name) {
  const size_t dot = name.rfind(u'.');
  if (dot == name.npos) return CodePage::SystemAnsi;
  const CodePage codePage{ParseInteger<uint32_t>(name.substr(dot + 1)).value};
  const bool exists = platform::Widen(codePage, "a", nullptr, 0).error == platform::Error::None;
  return exists ? codePage : CodePage::SystemAnsi;
}

}  // namespace

CharacterStream::CharacterStream(IFileIO* file, CsvEncoding encoding, uint64_t position)
    : cache_(file), decoder_(encoding) {
  // Needed even for position 0: without a Seek the cache would read on from where the file stands.
  Seek(position);
}

bool CharacterStream::ReadChar(char16_t& ch) {
  const Character next = Peek();
  if (next.size == 0) return false;
  Consume(next);
  ch = next.value;
  return true;
}

// Refills until a whole character is cached; a size of 0 means the end of the data.
Character CharacterStream::PeekAcrossRefill() {
  if (!decoder_.IsKnown()) {
    throw Exception(tStatus::BadEncoding, u"No valid character encoding given!");
  }
  while (!IsEof()) {
    const auto bytes = cache_.Unread();
    if (!bytes.empty() && bytes.size() >= decoder_.SizeOf(bytes[0])) {
      return decoder_.Decode(bytes.data());
    }
    // In a UTF-16 file of 5 bytes, read from 0, the last byte never becomes a character: the
    // refill brings nothing and end_ is set to 4.
    if (!cache_.TryFill(UnitSize())) {
      end_ = Tell();
      cache_.DropUnread();  // half a character, at most
    }
  }
  return {};
}

void CharacterStream::Seek(uint64_t position) {
  mark_ = end_ = std::nullopt;
  cache_.Seek(position);
}

// A mark already set is not moved; the call fails instead.
bool CharacterStream::Mark() noexcept {
  if (mark_) return false;
  mark_ = Tell();
  return true;
}

// At the mark already, this succeeds without calling Unmark.
bool CharacterStream::Reset() noexcept {
  if (!mark_) return false;
  if (*mark_ != Tell()) {
    cache_.SeekCached(*mark_);
    Unmark();
  }
  return true;
}

void CharacterStream::SetEncoding(CsvEncoding encoding) noexcept {
  decoder_ = CharacterDecoder(encoding, decoder_.GetCodePage());
  cache_.Discard();  // the next refill checks the encoding
}

uint32_t CharacterStream::UnitSize() const {
  if (!decoder_.IsKnown()) {
    throw Exception(tStatus::BadEncoding, u"No valid character encodig given!");
  }
  // MultiByte characters may still take 2 bytes, so whether one is complete is asked of SizeOf.
  return decoder_.IsUtf16() ? 2 : 1;
}

// Matters to MultiByte only, as the Ansi table is built from the system's code page whatever the
// name says. The cached bytes stay.
void CharacterStream::SetLocaleName(const kbl::String& name) noexcept {
  decoder_ = CharacterDecoder(GetEncoding(), CodePageOfLocale(name.View()));
}

}  // namespace qo::util::file
