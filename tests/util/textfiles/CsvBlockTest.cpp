/*
 * Checks the CSV block, which splits text into lines and fields and converts fields to numbers,
 * times and strings. A test sets the dialect and then reads forward: each read takes the next
 * field, and NextLine has to be called to get past the end of a line. The status tells a value
 * from an empty field and from a line that has no more fields, and a target is left alone unless
 * there is a value. Later tests use huge fields and failing requests to check lengths, memory use
 * and recovery.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "util/FileChecks.h"
#include "util/textfiles/CsvBlockImp.h"
#include "util/textfiles/MemoryFile.h"

namespace qo::util::file {
namespace {

using test::BlockOver;
using test::Fault;
using test::FileFailure;
using test::FileFailureOf;
using test::Request;
using test::Text;

// The dialect has single quotes, trimmed blanks, # for comments and NA for no value. Commas
// separate the fields unless a test sets another delimiter.
CsvBlockPtr RichBlockOver(std::string text) {
  CsvBlockPtr block = BlockOver(std::move(text));
  block->SetStringSign(u'\'');
  block->SetTrimCharacters({u' '});
  block->SetCommentCharacter(u'#');
  block->SetNoValueString(MakeCharVector(u"NA"));
  return block;
}

// Each value in brackets, '-' for an empty field, '/' between lines.
std::u16string Outline(ICsvBlock& block) {
  std::u16string outline;
  for (CharVector text;;) {
    // A status other than Value or Empty means that the line is used up. The outline is complete
    // when there is no next line either.
    const CsvStatus status = block.ReadRawValue(text);
    if (status == CsvStatus::Value) {
      outline.append(u"[").append(text.Begin()).append(u"]");
    } else if (status == CsvStatus::Empty) {
      outline += u'-';
    } else if (block.NextLine()) {
      outline += u'/';
    } else {
      return outline;
    }
  }
}

// T follows from the signature of the method passed in. The value starts at zero, so a failed read
// returns something defined.
template <typename T>
T Next(ICsvBlock& block, CsvStatus (ICsvBlock::*read)(T&)) {
  T value = {};
  EXPECT_EQ((block.*read)(value), CsvStatus::Value);
  return value;
}

// Quotes protect commas and line ends, and what follows the closing quote is dropped up to the
// next comma. A doubled quote gives one, and a quote inside c'd is a plain character. A quote that
// is never closed swallows the rest of the data and counts as an empty field.
TEST(CsvBlockTest, SplitsLinesAndFields) {
  // Empty lines vanish, but a line with a single blank has one empty field. NA is matched after
  // trimming and in any case, though not within quotes. A # starts a comment only as the very
  // first character of a line, so the one after a blank is text.
  const std::pair<const char*, const char16_t*> cases[] = {
      {"", u""},
      {"a,b\r\n\r\nc,d\r\n", u"[a][b]/[c][d]"},
      {"a,,\n \nb,", u"[a]--/-/[b]-"},
      {"'x,\ny'junk,z", u"[x,\ny][z]"},
      {"'a''b',c'd,''", u"[a][c'd][]"},
      {"a,'open\nb", u"[a]-"},
      {"  a b  , ' c ' ", u"[a b][ c ]"},
      {"na, nA ,NA1,'NA'", u"--[NA1][NA]"},
      {"#1\n\n#2\na,#\n #\n#3", u"[a][#]/[#]"},
  };
  for (const auto& [text, outline] : cases) {
    EXPECT_EQ(Outline(*RichBlockOver(text)), outline) << text;
  }
}

TEST(CsvBlockTest, ConvertsFieldsInTheNumberFormatOfTheDialect) {
  const auto block = RichBlockOver("300;-129;70000;1.234 ;5000000000;1,5x2 ;0,1;text;;");
  block->SetDelimiters({u';'});
  block->SetDecimalPoint(u',');
  block->SetThousandsSeparator(u'.');
  block->SetExponentDelimiter(u'X');
  // Integers keep the low bits that fit their type: 300 - 256 is 44, -129 + 256 is 127 and 70000 -
  // 65536 is 4464.
  EXPECT_EQ(Next(*block, &ICsvBlock::ReadUInt8), 44);
  EXPECT_EQ(Next(*block, &ICsvBlock::ReadInt8), 127);
  EXPECT_EQ(Next(*block, &ICsvBlock::ReadInt16), 4464);
  EXPECT_EQ(Next(*block, &ICsvBlock::ReadInt32), 1234);
  EXPECT_EQ(Next(*block, &ICsvBlock::ReadInt64), 5000000000);
  // The exponent delimiter is set as X but matches x too, so 1,5x2 is 1.5 times 100.
  EXPECT_EQ(Next(*block, &ICsvBlock::ReadDouble), 150.0);
  EXPECT_EQ(Next(*block, &ICsvBlock::ReadFloat), 0.1f);

  int32_t untouched = 7;
  EXPECT_EQ(block->ReadInt32(untouched), CsvStatus::Empty);
  EXPECT_EQ(block->ReadInt32(untouched), CsvStatus::Empty);
  // As a string, the last field is a value even though it is empty. The read after it finds no
  // field at all.
  EXPECT_EQ(block->SkipTypedValue(FileDataType::String), CsvStatus::Value);
  EXPECT_EQ(block->ReadInt32(untouched), CsvStatus::NoField);
  EXPECT_EQ(untouched, 7);
}

TEST(CsvBlockTest, ReadsTheSpellingsOfNonFiniteValues) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  // These spellings must match exactly: 1.#INFO is just the number 1 followed by other text, and
  // nan in small letters is no value.
  const auto block = RichBlockOver("NaN ,1.#INF,-1.#INF,1.#INFO,nan");
  EXPECT_TRUE(std::isnan(Next(*block, &ICsvBlock::ReadFloat)));
  for (const double value : {kInfinity, -kInfinity, 1.0}) {
    EXPECT_EQ(Next(*block, &ICsvBlock::ReadDouble), value);
  }
  double untouched = 7;
  EXPECT_EQ(block->ReadDouble(untouched), CsvStatus::Empty);
  EXPECT_EQ(untouched, 7);
  double located = 0;
  // Position 5 lies behind "NaN ," and the six characters from there are 1.#INF.
  block->ReadDoubleAt(5, 6, located);
  EXPECT_EQ(located, kInfinity);
}

// What stands in a cell in place of a number or time is no value, for the reads and for the status
// alone; a number followed by anything is that number.
TEST(CsvBlockTest, ReadsATextWithoutANumberAsNoValue) {
  constexpr auto kEmpty = CsvStatus::Empty;
  constexpr auto kValue = CsvStatus::Value;
  struct Case {
    const char* field;
    CsvStatus asInteger, asDouble, asTime;
    int32_t integer;
    double number;
  };
  // A sign has to touch its number, so "- 5" is no value, while -.5 is a value even as an integer,
  // namely 0. A field with a sign is no time. 1.#INF is infinite as a double but 1 as an integer.
  const Case cases[] = {
      {"NA", kEmpty, kEmpty, kEmpty, 0, 0},
      {"n/a", kEmpty, kEmpty, kEmpty, 0, 0},
      {"-", kEmpty, kEmpty, kEmpty, 0, 0},
      {".", kEmpty, kEmpty, kEmpty, 0, 0},
      {"null", kEmpty, kEmpty, kEmpty, 0, 0},
      {"#N/A", kEmpty, kEmpty, kEmpty, 0, 0},
      {"error", kEmpty, kEmpty, kEmpty, 0, 0},
      {"inf", kEmpty, kEmpty, kEmpty, 0, 0},
      {"PM", kEmpty, kEmpty, kEmpty, 0, 0},
      {"- 5", kEmpty, kEmpty, kEmpty, 0, 0},
      {"\"\"", kEmpty, kEmpty, kEmpty, 0, 0},
      {"NaN", kEmpty, kValue, kEmpty, 0, NAN},
      {"1.#INF", kValue, kValue, kValue, 1, INFINITY},
      {"12.5V", kValue, kValue, kValue, 12, 12.5},
      {" -.5", kValue, kValue, kEmpty, 0, -0.5},
      {"+7", kValue, kValue, kEmpty, 7, 7},
      {"\"2024-01-01 00:00:56\"", kValue, kValue, kValue, 2024, 2024},
  };
  for (const Case& c : cases) {
    // Each line repeats the field for its three types. The first line is read, and the second is
    // only skipped by type, which must give the same statuses.
    const std::string line = std::string(c.field) + "," + c.field + "," + c.field + "\n";
    const auto block = BlockOver(line + line);
    block->SetStringSign(u'"');
    block->SetTimeFormat(u"YYYY-MM-DD hh:mm:ss.ffffff");
    int32_t integer = 7;
    double number = 7;
    conv::TimeRecord time{.year = 7};
    EXPECT_EQ(block->ReadInt32(integer), c.asInteger) << c.field;
    EXPECT_EQ(block->ReadDouble(number), c.asDouble) << c.field;
    EXPECT_EQ(block->ReadTime(time), c.asTime) << c.field;
    EXPECT_EQ(integer, c.asInteger == kValue ? c.integer : 7) << c.field;
    const double expected = c.asDouble == kValue ? c.number : 7;
    // NAN is not equal to itself, so it needs a comparison of its own.
    EXPECT_TRUE(number == expected || (std::isnan(number) && std::isnan(expected))) << c.field;
    EXPECT_EQ(time.year == 7, c.asTime == kEmpty) << c.field;

    ASSERT_TRUE(block->NextLine());
    EXPECT_EQ(block->SkipTypedValue(FileDataType::Int64), c.asInteger) << c.field;
    EXPECT_EQ(block->SkipTypedValue(FileDataType::Float32), c.asDouble) << c.field;
    EXPECT_EQ(block->SkipTypedValue(FileDataType::Time), c.asTime) << c.field;
  }
}

TEST(CsvBlockTest, ReadsTimesWithTheFormatterOfItsVersion) {
  const auto file = test::MemoryFile::Holding(",1.6.09");
  for (const auto& [version, year] : {std::pair(1.4, 2009), std::pair(1.3, 9)}) {
    const CsvBlockPtr block =
        Adopt<ICsvBlock>(new CsvBlockImp(file.Get(), CsvEncoding::Ansi, 0, u',', version));
    conv::TimeRecord time = {};
    // An empty field needs no time format. Text that is to be read as a time does, as the next
    // check shows.
    EXPECT_EQ(block->ReadTime(time), CsvStatus::Empty);
    EXPECT_EQ(FileFailureOf([&] { block->ReadTimeAt(1, 6, time); }),
              FileFailure(tStatus::BadFormatter, u"No time format set!"));
    block->SetTimeFormat(u"hh");
    // The second format has to replace the first; under hh the year would not be read at all.
    block->SetTimeFormat(u"D.M.YY");
    EXPECT_EQ(Next(*block, &ICsvBlock::ReadTime).year, year);
  }
}

TEST(CsvBlockTest, DeliversVeryLongFieldsWhole) {
  const std::string blanks(80000, ' ');
  // The lengths lie around 65535, the largest that 16 bits hold. The field with 80000 blanks
  // inside shows that only blanks at its ends are trimmed.
  for (const std::string& text :
       {std::string(65535, 'a'), std::string(65536, 'a'), std::string(65537, '\xE4'),
        "a" + blanks + "b", std::string("a")}) {
    SCOPED_TRACE(text.size());
    std::u16string wide;
    // Without the cast, a signed char would turn 0xE4 into U+FFE4 instead of U+00E4.
    for (const char ch : text) wide += static_cast<uint8_t>(ch);
    const auto block = RichBlockOver(text + blanks + ",'" + text + "',NA" + blanks + ",z");
    // Compared as a plain condition, so that a failure does not print texts of this size.
    EXPECT_TRUE(Outline(*block) == u"[" + wide + u"][" + wide + u"]-[z]");

    block->Seek(0);
    uint64_t position = 0;
    uint16_t length = 0;
    block->NextValue(position, length);
    // The length has 16 bits and stops at 65535, but the whole field is passed over: the next read
    // finds the quoted one.
    EXPECT_EQ(length, std::min<size_t>(text.size(), 65535));
    kbl::String quoted;
    block->ReadString(quoted);
    EXPECT_TRUE(Text(quoted) == wide);
  }
}

TEST(CsvBlockTest, OnlyTextThatIsAskedForTakesMemory) {
  const std::string huge(1 << 20, '1');
  const auto block = RichBlockOver(huge + "," + huge + "," + huge + "," + huge + "\n'" + huge);
  block->SkipValue();  // the cache grows to its full size
  // From here on an allocation would strike the fault. Skipping, converting and changing lines
  // must manage with the memory they have, even for fields of a million characters.
  Fault fault(Request::Allocation);
  fault.Around([&] {
    double value = 0;
    block->SkipValue();
    block->ReadDouble(value);
    block->NextLine();
    block->SkipTypedValue(FileDataType::String);
  });
  EXPECT_FALSE(fault.HasStruck());
  EXPECT_FALSE(block->NextLine());
}

TEST(CsvBlockTest, AFailureIsNeverTakenForTheEndOfTheData) {
  const std::string field(70000, 'x');
  const auto file = test::MemoryFile::Holding("a," + field + "\nb");
  for (const Request kind : {Request::Allocation, Request::Read, Request::Seek}) {
    EXPECT_GT(test::SweepFaults(kind,
                                [&](Fault& fault) {
                                  // Kept outside the read, so that the second attempt uses the
                                  // same block that has just failed.
                                  CsvBlockPtr block;
                                  kbl::String texts[3];
                                  const auto read = [&] {
                                    // If the failure came while the block was being made, there is
                                    // none yet and the retry makes it.
                                    if (!block) block = BlockOver(file);
                                    block->Seek(0);
                                    block->ReadString(texts[0]);
                                    block->ReadString(texts[1]);
                                    block->ReadLine(texts[2], 0);
                                  };
                                  // A failure must arrive as an Exception, and reading again from
                                  // the start must then give the whole text.
                                  if (const auto failure = fault.During(read)) {
                                    EXPECT_THROW(std::rethrow_exception(failure), Exception);
                                    read();
                                  } else {
                                    // Without an exception the fault must not have struck;
                                    // otherwise the block would have hidden it, perhaps as an
                                    // early end of the data.
                                    EXPECT_FALSE(fault.HasStruck());
                                  }
                                  EXPECT_TRUE(Text(texts[0] + texts[1] + texts[2]) ==
                                              test::Wide("a" + field + "b"));
                                }),
              3u);
  }
}

}  // namespace
}  // namespace qo::util::file
