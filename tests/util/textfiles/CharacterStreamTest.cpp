/*
 * Checks a byte cache and a character stream, both over a file in memory. The tests count
 * file->bytesRead to tell cached bytes from bytes asked for again, and change file->bytes behind
 * the stream to see when it notices. Reading, marking, resetting and seeking all act on one
 * position, so the steps within a test depend on their order.
 */
#include <gtest/gtest.h>

#include "util/FileChecks.h"
#include "util/textfiles/MemoryFile.h"
#include "util/textfiles/stream/CharacterStream.h"

namespace qo::util::file {
namespace {

using test::FileFailure;
using test::FileFailureOf;
using test::MemoryFile;

// The length is checked before ReadChar, so nothing beyond count is consumed and the next Read
// goes on from there.
std::u16string Read(CharacterStream& stream, size_t count = SIZE_MAX) {
  std::u16string text;
  for (char16_t ch = 0; text.size() < count && stream.ReadChar(ch);) text += ch;
  return text;
}

TEST(CachedFileIOTest, ReadsAcrossRefillsThatGrowUntilASeek) {
  const auto file =
      MemoryFile::Holding(std::string(1023, '.') + "ab" + std::string(400000, '-') + "z");
  CachedFileIO cache(file.Get());
  std::string text(2, ' ');
  cache.Fill(1);
  // The first fill brings 1024 bytes, which end with the a. Reading two bytes therefore needs a
  // refill in the middle, and that one has grown to 10240.
  cache.Consume(1023);
  cache.Read(2, text.data());
  EXPECT_EQ(text, "ab");
  EXPECT_EQ(file->bytesRead, 1024u + 10240u);

  // The seek drops the cached bytes and starts the growth over, so the next fill brings 2048 bytes
  // instead of 10240 or more.
  cache.Seek(0);
  EXPECT_TRUE(cache.IsConsumed());
  cache.Fill(2);
  EXPECT_EQ(cache.Unread().size(), 2048u);
  // A gap of 100 bytes still counts as reading on and keeps the larger refill, while one of 200000
  // bytes goes back to 1024.
  for (const auto& [ahead, filled] : {std::pair<uint64_t, size_t>(100, 10240), {200000, 1024}}) {
    cache.SeekCached(cache.Tell() + cache.Unread().size() + ahead);  // a little way, or far
    cache.Fill(1);
    EXPECT_EQ(cache.Unread().size(), filled);
  }

  // After this the cache takes up the file's own position, which the next line sets to the last
  // byte.
  cache.Reset();
  file->Seek(file->bytes.size() - 1);
  // Two bytes are asked for and one is left: the read throws, but the byte it found is already in
  // the buffer.
  EXPECT_EQ(FileFailureOf([&] { cache.Read(2, text.data()); }),
            FileFailure(tStatus::ReadFailed, u"Not enough bytes read from file!"));
  EXPECT_EQ(text[0], 'z');
}

TEST(CharacterStreamTest, GivesBackWhatWasReadSinceTheMark) {
  // The data starts at byte 2, behind the two bytes of '-'. Tell counts bytes, so going back to
  // the start gives 2.
  CharacterStream stream(MemoryFile::Holding(test::Utf16Bytes(u"-abcd"), 3).Get(),
                         CsvEncoding::Utf16, 2);
  EXPECT_FALSE(stream.Reset());
  EXPECT_TRUE(stream.Mark());
  EXPECT_TRUE(stream.Reset());
  EXPECT_FALSE(stream.Mark());  // a reset that gives nothing back keeps the mark
  EXPECT_EQ(Read(stream, 4), u"abcd");
  // All four characters are read, yet the end is known only once a read has run into it.
  EXPECT_TRUE(stream.HasMore());
  EXPECT_EQ(Read(stream), u"");
  EXPECT_TRUE(stream.IsEof());

  // Giving characters back lifts the end and uses up the mark, which is why Mark succeeds again
  // below.
  EXPECT_TRUE(stream.Reset());
  EXPECT_EQ(stream.Tell(), 2u);
  EXPECT_TRUE(stream.HasMore());
  EXPECT_EQ(Read(stream, 1), u"a");
  EXPECT_TRUE(stream.Mark());
  EXPECT_EQ(Read(stream, 2), u"bc");
  EXPECT_TRUE(stream.Reset());
  EXPECT_EQ(Read(stream, 3), u"bcd");
  EXPECT_TRUE(stream.IsEof());
}

TEST(CharacterStreamTest, TheEndHoldsUntilASeek) {
  const auto file = MemoryFile::Holding("ab");
  CharacterStream stream(file.Get(), CsvEncoding::Ansi, 0);
  EXPECT_EQ(Read(stream), u"ab");
  // The stream has met the end already, so reading on does not show the new byte. Only the seek
  // makes it look again.
  file->bytes += "c";
  EXPECT_EQ(Read(stream), u"");
  stream.SeekCached(1);
  EXPECT_EQ(Read(stream), u"bc");
}

// The next column of the same lines reads from the cache: only the half character at the end is
// asked for again, and what the file gains shows after it.
TEST(CharacterStreamTest, TheEndKeepsTheCachedBytesButHalfACharacter) {
  for (const CsvEncoding encoding : {CsvEncoding::Utf16, CsvEncoding::MultiByte}) {
    const bool wide = encoding == CsvEncoding::Utf16;
    // Both files end in half a character: the first byte of a UTF-16 c, or 0x83, which needs a
    // second byte in code page 932.
    const auto file = MemoryFile::Holding(wide ? test::Utf16Bytes(u"ab") + "c" : "ab\x83");
    CharacterStream stream(file.Get(), encoding, 0);
    stream.SetLocaleName(u".932");
    EXPECT_EQ(Read(stream), u"ab");
    const uint64_t bytesRead = file->bytesRead;
    stream.SeekCached(0);
    EXPECT_EQ(Read(stream), u"ab");
    EXPECT_EQ(file->bytesRead, bytesRead + 1);

    // The second half arrives: a zero byte completes the c, and 0x41 after 0x83 makes U+30A2.
    file->bytes += wide ? '\0' : 'A';
    stream.SeekCached(wide ? 2 : 1);
    EXPECT_EQ(Read(stream), wide ? u"bc" : u"b\x30A2");
    // One byte was read again before; now the half character and its new second byte make two
    // more.
    EXPECT_EQ(file->bytesRead, bytesRead + 3);
  }
}

// The number after the dot selects the code page. With no name or an unknown number, 0x83 is a
// character of its own and the A after it another.
TEST(CharacterStreamTest, TheLocaleNameSelectsTheMultiByteCodePage) {
  CharacterStream stream(MemoryFile::Holding("\x83\x41").Get(), CsvEncoding::MultiByte, 0);
  const std::pair<const char16_t*, const char16_t*> cases[] = {{u"Japanese_Japan.932", u"\x30A2"},
                                                               {u"",
                                                                u"\x192"
                                                                u"A"},
                                                               {u"Nowhere.77",
                                                                u"\x192"
                                                                u"A"}};
  for (const auto& [name, text] : cases) {
    stream.SetLocaleName(name);
    stream.Seek(0);
    EXPECT_EQ(Read(stream), text);
  }
}

TEST(CharacterStreamTest, NeedsAFileAndAKnownEncoding) {
  EXPECT_EQ(FileFailureOf([] { CharacterStream(nullptr, CsvEncoding::Ansi, 0); }),
            FileFailure(tStatus::BadHandle, u"No file interface given!"));

  CharacterStream stream(MemoryFile::Holding("abcd").Get(), CsvEncoding::Ansi, 0);
  EXPECT_EQ(Read(stream, 1), u"a");
  // Any value can be set; the failure comes when a character or the unit size is asked for.
  stream.SetEncoding(CsvEncoding{4});
  EXPECT_EQ(FileFailureOf([&] { Read(stream); }),
            FileFailure(tStatus::BadEncoding, u"No valid character encoding given!"));
  EXPECT_EQ(FileFailureOf([&] { stream.UnitSize(); }),
            FileFailure(tStatus::BadEncoding, u"No valid character encodig given!"));
  stream.SetEncoding(CsvEncoding::Utf16);
  // The failed read has not moved the stream from byte 1, so b and c form one UTF-16 unit, and the
  // single d left over is no character.
  EXPECT_EQ(Read(stream), u"\x6362");
}

}  // namespace
}  // namespace qo::util::file
