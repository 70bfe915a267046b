/*
 * Checks how column types are guessed from CSV text. `GuessCellType` sorts a single cell into a
 * type, and `GuessColumnTypes` merges the cells of each column over a number of lines and also
 * reports the index of a time pattern. The `Guess` helper runs the latter over a text in memory
 * and returns both results for comparison.
 */
#include <gtest/gtest.h>

#include "util/FileChecks.h"
#include "util/textfiles/CvsDataTypeGuesser.h"
#include "util/textfiles/MemoryFile.h"

namespace qo::util::file {
namespace {

using namespace CvsDataTypeGuesser;
using enum FileDataType;
using Types = std::vector<FileDataType>;

// The order matters, because the tests expect indices into this list.
const CoTaskVector<kbl::String> kFormats = {u"D.M.YYYY hh:mm:ss.ffffff",
                                            u"YYYY-MM-DDThh:mm:ss.ffffff", u"hh:mm:ss.fff PP"};

std::pair<Types, uint64_t> Guess(std::string text, uint64_t lines = 4,
                                 const CoTaskVector<kbl::String>& formats = kFormats) {
  // Both results start with values that no test expects, so leftovers would be noticed.
  CoTaskVector<FileDataType> types = {Blob};
  uint64_t index = 99;
  GuessColumnTypes(test::BlockOver(std::move(text)).Get(), lines, formats, types, index);
  return {{types.begin(), types.end()}, index};
}

TEST(GuesserTest, ClassifiesACell) {
  // Blanks alone count as Int32, but an empty cell is Undetermined. One past either Int32 limit
  // gives Float64. A time may stop before its pattern does, and digits beyond the pattern's
  // fraction must be zeros: ".123456000" passes, ".2500001" does not.
  const std::pair<FileDataType, std::vector<const char16_t*>> cases[] = {
      {Undetermined, {u""}},
      {Int32, {u" +42\t", u"  ", u"2147483647", u"-2147483648"}},
      {Float64,
       {u"2147483648", u"-2147483649", u"1.5 ", u"1e5", u"2D3", u"NaN", u"1.#INF", u"-1.#INF"}},
      {Time,
       {u"1.6.2009", u"2009-06-01T03:04:05", u"2009-06-01T03:04:05.25", u"2009-06-01T03:04:05.250",
        u"2009-06-01T03:04:00.000", u"2009-06-01T03:04:05.123456000", u"03:04:05.50 PM",
        u"03:04:05.000 AM"}},
      {String,
       {u"1,5", u"0x1A", u"nan", u"1e", u"-", u":", u"2009-06-01T03:04:050",
        u"2009-06-01T03:04:05.2500001", u"2009-06-01T03:04:05.250Z", u"03:04:05.50 PM0"}},
  };
  for (const auto& [type, texts] : cases) {
    for (const char16_t* text : texts) {
      uint64_t index = 0;
      EXPECT_EQ(GuessCellType(text, kFormats, index, u'.'), type) << test::Utf8(text);
    }
  }
  uint64_t index = 0;
  EXPECT_EQ(GuessCellType(u"1,5", kFormats, index, u','), Float64);
  EXPECT_EQ(GuessCellType(u"1.5", kFormats, index, u','), Float64);

  // These 20 characters make texts of 120 and 1019 in all. The longer one is no longer taken for a
  // time, though its extra digits are zeros too.
  const std::u16string time = u"2009-06-01T03:04:05.";
  EXPECT_EQ(GuessCellType((time + std::u16string(100, u'0')).c_str(), kFormats, index, u'.'), Time);
  EXPECT_EQ(GuessCellType((time + std::u16string(999, u'0')).c_str(), kFormats, index, u'.'),
            String);
}

TEST(GuesserTest, MergesTheCellsOfAColumn) {
  const std::string cells[] = {"", "1", "1.5", "x", "1.6.2009"};
  // The row stands for the cell in the first line, the column for the one below it. The order
  // counts: a time below an integer gives Time, an integer below a time gives String.
  const Types merged[] = {{Undetermined, Int32, Float64, String, Time},
                          {Int32, Int32, Float64, String, Time},
                          {Float64, Float64, Float64, String, String},
                          {String, String, String, String, String},
                          {Time, String, String, String, Time}};
  for (size_t first = 0; first < std::size(cells); ++first) {
    std::string text = cells[first];
    // Repeats the cell in all five columns, so that one text covers a whole row of the table.
    for (int i = 0; i < 4; ++i) text += "," + cells[first];
    EXPECT_EQ(Guess(text + "\n,1,1.5,x,1.6.2009").first, merged[first]) << cells[first];
  }
}

TEST(GuesserTest, LooksAtSoManyLinesAndReportsTheLowestPattern) {
  using Result = std::pair<Types, uint64_t>;
  // The third line lies beyond the limit, so it neither changes a type nor adds a column. Without
  // any time the index is that of the last pattern, 2.
  EXPECT_EQ(Guess("1\n2,2.5\nx,x,x", 2), Result({Int32, Float64}, 2));
  EXPECT_EQ(Guess("2009-06-01"), Result({Time}, 1));
  EXPECT_EQ(Guess("2009-06-01,1.6.2009,2009-06-01"), Result({Time, Time, Time}, 0));
  EXPECT_EQ(Guess("1", 0), Result({}, 2));
  // With no patterns, the last index is 0 - 1, which wraps around in 32 bits.
  EXPECT_EQ(Guess("1.6.2009", 1, {}), Result({String}, 0xFFFFFFFF));
}

TEST(GuesserTest, ReportsWhatItCannotDo) {
  EXPECT_EQ(GetTimeFormatIndex(u"2009-06-01", kFormats), 1u);
  EXPECT_EQ(test::FileFailureOf([] { GetTimeFormatIndex(u"noon", kFormats); }),
            test::FileFailure(tStatus::UnknownType, u"Unable to determine time format string!"));

  CoTaskVector<FileDataType> types;
  uint64_t index = 0;
  // This failure arrives as a bare `tStatus`, unlike the one above.
  EXPECT_EQ(test::Thrown<tStatus>([&] { GuessColumnTypes(nullptr, 1, kFormats, types, index); }),
            tStatus::InvalidState);
}

}  // namespace
}  // namespace qo::util::file
