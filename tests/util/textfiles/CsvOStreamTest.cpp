/*
 * Checks the text that a CSV output stream produces, down to the bytes. The fixture creates a
 * block and, from it, the stream. A test writes values to the stream, which collects them until
 * `Written` has them put into a new `MemoryFile` and returns its bytes. Settings made on the block
 * in between show in what is written afterwards, except for the encoding. The last tests cover
 * refused calls and failing allocations and file operations.
 */
#include <gtest/gtest.h>

#include <limits>

#include "support/TempFolder.h"
#include "util/FileChecks.h"
#include "util/textfiles/MemoryFile.h"

namespace qo::util::file {
namespace {

using namespace std::literals;
using test::Fault;
using test::FileFailure;
using test::FileFailureOf;
using test::MemoryFile;
using test::Request;

class CsvOStreamTest : public testing::Test {
 protected:
  // Runs after the members are initialised, as `Create` needs `file_`.
  CsvOStreamTest() { Create(CsvEncoding::Ansi); }

  void Create(CsvEncoding encoding, char16_t decimalPoint = u'.') {
    out_.Reset();
    block_ = Adopt(CreateCsvBlock(file_.Get(), encoding, 0, u';'));
    block_->SetDecimalPoint(decimalPoint);
    out_ = Adopt(block_->CreateOStream());
  }

  std::string Written() {
    // A new file for each call, so the result holds only what was written since the last one. The
    // block stays with the file it was created over.
    file_ = MemoryFile::Holding("");
    const uint64_t size = out_->WriteTo(file_.Get());
    EXPECT_EQ(size, file_->bytes.size());
    return file_->bytes;
  }

  // Returns what that should give.
  std::string WriteLines(int count) {
    std::string text;
    for (int line = 0; line < count; ++line) {
      out_->StreamInt32(line).StreamLineEnd();
      text += std::to_string(line) + "\r\n";
    }
    return text;
  }

  // Declared first and so destroyed last, after the stream that may still have a temporary file in
  // it.
  test::TempFolder folder_;
  CountedPtr<MemoryFile> file_ = MemoryFile::Holding("");
  CsvBlockPtr block_;
  CsvOStreamPtr out_;
};

TEST_F(CsvOStreamTest, WritesTheDialectThatTheReaderHasAtTheTime) {
  out_->StreamText(u"a").StreamInt32(5).StreamEmpty().StreamDouble(2.5).StreamLineEnd();
  block_->SetDelimiters({u'|', u','});
  block_->SetLineEndChars({u'\n'});
  block_->SetStringSign(u'\'');
  block_->SetCommentCharacters({u'*', u'#'});
  block_->SetTimeFormat(u"D.M.YYYY");
  out_->WriteComment(u"note");
  out_->StreamEmpty().StreamString(u"it's").StreamInt64(INT64_MIN).StreamTime(
      {2009, 6, 1, 0, 0, 0, 0});
  // Of several delimiters or comment characters the last one is written, here ',' and '#'. The
  // quote inside "it's" is not doubled.
  EXPECT_EQ(Written(), "a;5;;2.5\r\n#note\n,'it's',-9223372036854775808,1.6.2009");

  out_->WriteInt16(-3);
  out_->WriteFloat(0.1f);
  // The new text starts without a delimiter, although the line before it was never ended. The
  // float shows its error because it is written with the digits of a double.
  EXPECT_EQ(Written(), "-3,0.100000001490116");
}

TEST_F(CsvOStreamTest, WritesFifteenSignificantDigits) {
  using Limits = std::numeric_limits<double>;
  // Rounding to 15 digits turns 999999999999999.5 into 1e+15 and hides the error in 0.1 + 0.2. NaN
  // and infinity become empty fields.
  const std::pair<double, const char*> cases[] = {
      {-0.0, "-0"},
      {0.1 + 0.2, "0,3"},
      {2.0 / 3, "0,666666666666667"},
      {1e-4, "0,0001"},
      {1.5e-7, "1,5e-07"},
      {999999999999999.0, "999999999999999"},
      {999999999999999.5, "1e+15"},
      {-Limits::min(), "-2,2250738585072e-308"},
      {Limits::denorm_min(), "4,94065645841247e-324"},
      {Limits::quiet_NaN(), ""},
      {-Limits::infinity(), ""},
  };
  Create(CsvEncoding::Ansi, u',');
  for (const auto& [value, text] : cases) {
    out_->WriteDouble(value);
    EXPECT_EQ(Written(), text);
  }
}

TEST_F(CsvOStreamTest, ConvertsToTheEncodingTheReaderWasCreatedWith) {
  // The `sv` suffix keeps the zero in the middle from ending the text. The surrogate pair has no
  // ANSI equivalent and gives one '?' for each half.
  const auto text = u"\x20AC\0z\xD83D\xDE00"sv;
  const std::pair<CsvEncoding, std::string> cases[] = {{CsvEncoding::Utf16, test::Utf16Bytes(text)},
                                                       {CsvEncoding::Ansi, "\x80\0z??"s},
                                                       {CsvEncoding::MultiByte, "\x80\0z??"s}};
  for (const auto& [encoding, bytes] : cases) {
    Create(encoding);
    // Must have no effect, since the stream exists already.
    block_->SetEncoding(CsvEncoding::Utf16);
    out_->WriteString(kbl::String(text));
    EXPECT_EQ(Written(), bytes);
  }
}

TEST_F(CsvOStreamTest, KeepsManyLinesInATemporaryFileUntilTheyAreWritten) {
  // Up to 50 lines stay in memory, and the 51st brings the temporary file.
  for (const int lines : {50, 51, 120, 20000}) {
    const std::string text = WriteLines(lines);
    EXPECT_EQ(folder_.List().size(), lines > 50 ? 1u : 0u);
    // Compared within EXPECT_TRUE so that a difference prints the number of lines and not the
    // whole text.
    EXPECT_TRUE(Written() == text) << lines;
    EXPECT_TRUE(folder_.List().empty());
  }
}

TEST_F(CsvOStreamTest, NoPieceEndsWithinASurrogatePair) {
  Create(CsvEncoding::Utf16);
  // The single 'a' puts the first half of each pair at an odd index, so a cut after an even number
  // of characters would split a pair.
  std::u16string text = u"a";
  for (int i = 0; i < 40000; ++i) text += u"\xD83D\xDE00";
  out_->WriteString(kbl::String(text));
  // More than 50 lines, to send the text through the temporary file.
  for (int i = 0; i < 51; ++i, text += u"\r\n") out_->NewLine();
  EXPECT_TRUE(Written() == test::Utf16Bytes(text));
  EXPECT_GT(file_->writeEnds.size(), 1u);
  // `end` counts bytes, so `end / 2 - 1` is the index of the last character in that piece.
  for (const uint64_t end : file_->writeEnds) EXPECT_NE(text[end / 2 - 1], u'\xD83D');
}

TEST_F(CsvOStreamTest, RefusesWhatTheDialectCannotExpress) {
  EXPECT_EQ(FileFailureOf([&] { out_->WriteComment(u"a"); }),
            FileFailure(tStatus::InvalidState, u"No comment sign set. So we can't add comments!"));
  EXPECT_EQ(FileFailureOf([&] { out_->WriteTime({}); }),
            FileFailure(tStatus::BadFormatter, u"No time format set!"));
  // The failed `WriteTime` has already made the line non-empty, and this is reported ahead of the
  // comment sign, which is still not set.
  EXPECT_EQ(FileFailureOf([&] { out_->WriteComment(u"a"); }),
            FileFailure(tStatus::InvalidState, u"No comments allowed in non empty lines!"));

  const FileFailure badDialect(tStatus::InvalidState, u"Csv configuration not O.K.!");
  block_->SetDelimiters({});
  EXPECT_EQ(FileFailureOf([&] { out_->WriteEmpty(); }), badDialect);
  EXPECT_EQ(FileFailureOf([&] { block_->CreateOStream(); }), badDialect);

  Create(CsvEncoding{0});
  // An invalid encoding is accepted at creation and reported only when the text is written out.
  EXPECT_EQ(FileFailureOf([&] { Written(); }),
            FileFailure(tStatus::BadEncoding, u"No valid character encodig given!"));
}

TEST_F(CsvOStreamTest, WritesAllOrReportsAFailure) {
  for (const Request kind : {Request::Allocation, Request::AnyFileOperation}) {
    test::SweepFaults(kind, [&](Fault& fault) {
      const test::TempFolder folder;
      Create(CsvEncoding::Ansi);
      std::string expected, written;
      if (!fault.During([&] { expected = WriteLines(120), written = Written(); })) {
        EXPECT_EQ(written, expected);
      }
      // The temporary file must be gone once the stream is, whether or not writing failed.
      out_.Reset();
      EXPECT_EQ(folder.List().size(), 0u);
    });
  }
}

}  // namespace
}  // namespace qo::util::file
