/*
 * Opens text files through the plug-in and compares channels, rows, relations and keys with what
 * the bytes say. Most tests run once for reading and once for appending, as different classes
 * serve the two. Each opened DataFile has to be gone before the same path is written or opened for
 * writing again, which the blocks and loop bodies see to. ExpectTable holds the one description of
 * the sample table that several tests share.
 */
#include "system/SystemFixture.h"

namespace test {
namespace {

using Holdrix::cErrCodeVu;
using samplehost::Channel;
using samplehost::DataFile;
using samplehost::ForAppending;
using samplehost::ForReading;
using samplehost::Instance;
using std::nullopt;

// The lone byte FC is ü in Latin-1 but is not valid UTF-8, so the encoding has to be recognised as
// well. Two cells are empty to test missing numbers.
constexpr std::string_view kTable =
    "Time,Speed,Gear,Note\n"
    "2024-05-17T06:00:00,1.5,1,start\n"
    "2024-05-17T07:00:00.25,,2,f\xFCr\n"
    "2024-05-17T08:00:00,-2e3,,end\n";

// A mismatch in the names ends this function early, so that the indices below stay within the
// list.
void ExpectTable(DataFile& file) {
  const std::vector<Channel> channels = ChannelsOf(file);
  ASSERT_EQ(NamesOf(channels), (Texts{u"Time", u"Speed", u"Gear", u"Note"}));
  ExpectCells<Timestamp>(channels[0], {May17(6), May17(7, 0.25), May17(8)});
  // The empty cell must come back as missing and not as zero, and -2e3 as -2000.
  ExpectCells<double>(channels[1], {1.5, nullopt, -2000});
  ExpectCells<int32_t>(channels[2], {1, 2, nullopt});
  ExpectCells<std::u16string>(channels[3], {u"start", u"für", u"end"});
}

using Reading = SystemFixture;

// The plug-in has other classes for a file that may be written than for one that may not.
constexpr decltype(&ForReading) kBothWays[] = {ForReading, ForAppending};

TEST_F(Reading, DetectsTheLayout) {
  // One table written in four ways: with commas; with a title, semicolons and decimal commas; in
  // UTF-16 with tabs and the month first; and with a blank between date and time, the seconds
  // missing in the first row.
  const std::string files[] = {
      std::string(kTable),
      "Test bench 4\r\n\r\nTime;Speed;Gear;Note\r\n17.5.2024 06:00:00;1,5;1;start\r\n"
      "17.5.2024 07:00:00.25;;2;f\xFCr\r\n17.5.2024 08:00:00;-2000,0;;end",
      Utf16Bytes(u"\uFEFFTime\tSpeed\tGear\tNote\r\n05/17/2024 06:00:00\t1.5\t1\tstart\r\n"
                 u"05/17/2024 07:00:00.25\t\t2\tfür\r\n05/17/2024 08:00:00\t-2000\t\tend\r\n"),
      "Time,Speed,Gear,Note\n2024-05-17 06:00,1.5,1,start\n2024-05-17 07:00:00.25,,2,f\xFCr\n"
      "2024-05-17 08:00:00,-2e3,,end\n",
  };
  for (const std::string& bytes : files) {
    for (const auto parameters : kBothWays) {
      SCOPED_TRACE(&bytes - files);
      // The file is written anew for each round, which works because the DataFile of the round
      // before has been closed.
      DataFile file = Open(parameters(Write(bytes)));
      ExpectTable(file);
    }
  }
}

TEST_F(Reading, RelationsAndKeysLeadToTheSameInstances) {
  // A key holds the group's number and, below the group, the column's. Each column has a submatrix
  // and a local column of its own, so <submatrix>0 1</submatrix> leads to the second column alone.
  const struct {
    const char16_t *from, *relation;
    Texts to;
  } cases[] = {
      {u"<rvl_root>0</rvl_root>", u"channelgroups", {u"<rvl_channelgroup>0</rvl_channelgroup>"}},
      {u"<rvl_root>0</rvl_root>", u"registercomments", {}},
      {u"<rvl_channelgroup>0</rvl_channelgroup>", u"root", {u"<rvl_root>0</rvl_root>"}},
      {u"<rvl_channelgroup>0</rvl_channelgroup>",
       u"channels",
       {u"<rvl_channel>0 0</rvl_channel>", u"<rvl_channel>0 1</rvl_channel>"}},
      {u"<rvl_channelgroup>0</rvl_channelgroup>",
       u"submatrices",
       {u"<submatrix>0 0</submatrix>", u"<submatrix>0 1</submatrix>"}},
      {u"<rvl_channel>0 1</rvl_channel>", u"group", {u"<rvl_channelgroup>0</rvl_channelgroup>"}},
      {u"<rvl_channel>0 1</rvl_channel>", u"local_columns", {u"<localcolumn>0 1</localcolumn>"}},
      {u"<localcolumn>0 1</localcolumn>",
       u"measurement_quantity",
       {u"<rvl_channel>0 1</rvl_channel>"}},
      {u"<localcolumn>0 1</localcolumn>", u"submatrix", {u"<submatrix>0 1</submatrix>"}},
      {u"<localcolumn>0 0</localcolumn>", u"values", {u"<long_sequence>0 0</long_sequence>"}},
      {u"<localcolumn>0 1</localcolumn>", u"values", {u"<double_sequence>0 1</double_sequence>"}},
      {u"<submatrix>0 1</submatrix>", u"measurement", {u"<rvl_channelgroup>0</rvl_channelgroup>"}},
      {u"<submatrix>0 1</submatrix>", u"local_columns", {u"<localcolumn>0 1</localcolumn>"}},
  };
  for (const auto parameters : kBothWays) {
    // The first column holds whole numbers and the second fractions, hence the long_sequence for
    // column 0 and the double_sequence for column 1.
    DataFile file = Open(parameters(Write("n,x\n1,0.5\n2,1.5\n3,2.5")));
    for (const auto& c : cases) {
      SCOPED_TRACE(Utf8(c.from) + " " + Utf8(c.relation));
      const Instance from = file.Find(c.from);
      Texts keys;
      for (const Instance& to : from.Follow(c.relation)) {
        keys.push_back(to.Key());
        // Looking the key up again must lead back to the instance that the relation gave.
        EXPECT_TRUE(file.Find(to.Key()).Handle()->IsSame(to.Handle()));
        EXPECT_FALSE(from.Handle()->IsSame(to.Handle()));
      }
      EXPECT_EQ(keys, c.to);
      // Counting is a separate request, so it has to agree with the list.
      EXPECT_EQ(from.Count(c.relation), c.to.size());
    }

    EXPECT_EQ(NamesOf(file.Groups()), Texts{u"run"});
    // The name in a key is matched without regard to case.
    EXPECT_EQ(file.Find(u"<RVL_Channel>0 1</RVL_Channel>").GetText(u"datatype"), u"DT_DOUBLE");
    EXPECT_EQ(file.Find(u"<submatrix>0 1</submatrix>").Get(u"number_of_rows").GetInt32(), 3);
    // This key is well formed, but column 1 holds doubles and has no long_sequence. The next one
    // has no entity name and is therefore invalid, not unknown.
    EXPECT_EQ(CodeOf([&] { file.Find(u"<long_sequence>0 1</long_sequence>"); }),
              cErrCodeVu::UnknownInstance);
    EXPECT_EQ(CodeOf([&] { file.Find(u">0 1<"); }), cErrCodeVu::InvalidInstance);
  }
}

TEST_F(Reading, SlicesInAnyOrderAgreeWithTheFile) {
  constexpr uint32_t kRows = 30'000;  // many buffers' worth
  // What stands for a missing number, beyond the rows from which the types are guessed.
  const std::string noNumbers[] = {"", "NA", "-", "n/a", ".", "\"\"", "#N/A"};
  std::string bytes = "row,half\n";
  Cells<double> halves(kRows);
  for (uint32_t row = 0; row < kRows; ++row) {
    // Every seventh row from row 3 on has no number. Row 3 takes entry 0 of the list, row 10 entry
    // 1 and row 45 entry 6; row 52 starts again with entry 0.
    if (row % 7 != 3) halves[row] = row + 0.5;
    const std::string noNumber = noNumbers[row / 7 % std::size(noNumbers)];
    bytes += std::to_string(row) + "," + (halves[row] ? std::to_string(row) + ".5" : noNumber);
    bytes += "\n";
  }
  // Forwards, the same slice twice, close to the end, back to the start, no rows, the whole
  // column, and right behind the last row. The jumps keep the reader from relying on where it
  // stopped.
  const std::pair<uint32_t, uint32_t> slices[] = {
      {0, 1000}, {1000, 1000}, {1000, 1000}, {kRows - 5, 100},
      {3, 1},    {17, 0},      {0, kRows},   {kRows, 1},
  };
  for (const auto parameters : kBothWays) {
    DataFile file = Open(parameters(Write(bytes)));
    const Channel channel = ChannelsOf(file).at(1);
    for (const auto& [first, count] : slices) {
      // The slice is cut at the last row: five rows before the end, a request for 100 gives five
      // cells. Starting at kRows gives none.
      const Cells<double> expected(halves.begin() + first,
                                   halves.begin() + std::min(first + count, kRows));
      // Compared inside EXPECT_TRUE so that a failure does not print 30,000 cells.
      EXPECT_TRUE(CellsOf<double>(channel.Read(first, count)) == expected) << first;
    }
    // Row 3 has no number, and its place in the value buffer must be set to 0.
    EXPECT_EQ(channel.Read(3, 1).values.GetDouble(), 0);  // not what the buffer held
    // Rows 2 and 3: a row with a value has the flag 15, one without has 0.
    EXPECT_EQ(Elements<int16_t>(channel.Read(2, 2).flags), (std::vector<int16_t>{15, 0}));
    // Starting at kRows is allowed, as the slices show, but one row further is an error.
    EXPECT_EQ(CodeOf([&] { channel.Read(kRows + 1, 1); }), cErrCodeVu::OutOfRange);
  }
}

TEST_F(Reading, EmptyLinesBeforeTheNamesOrTheDataAreNoRows) {
  const std::u16string longs =
      u"<delimiter>,</delimiter><channeldatatypes>long;long</channeldatatypes>";
  // The start row is counted without the empty lines in front. With 0 the first line that has
  // content is data and the channels get the names Ch0 and Ch1; with 1 that line gives the names.
  const std::u16string atRow0 = longs + u"<startrow>0</startrow>";
  const std::u16string atRow1 = longs + u"<startrow>1</startrow>";
  // Row r holds 2r + 1 and 2r + 2.
  const struct {
    std::string bytes;
    std::u16string layout;
    Texts names;
    int32_t rows;
  } files[] = {
      {"\n1,2\n3,4\n5,6\n7,8\n", u"", {u"Ch0", u"Ch1"}, 4},
      {"\n1,2\n3,4\n", atRow0, {u"Ch0", u"Ch1"}, 2},
      {"\n\na,b\n1,2\n3,4\n", atRow1, {u"a", u"b"}, 2},
      {Utf16Bytes(u"\uFEFF\r\n1,2\r\n3,4\r\n"),
       atRow0 + u"<encoding>utf16</encoding>",
       {u"Ch0", u"Ch1"},
       2},
      {"\nTime,Value\n1,2\n3,4\n5,6\n7,8\n", u"", {u"Time", u"Value"}, 4},
      {"\nTime,Value\n1,2\n3,4\n5,6\n7,8\n", atRow1, {u"Time", u"Value"}, 4},
      {"#x\n\n\n1,2\n3,4",
       atRow0 + u"<commentcharacters>#</commentcharacters>",
       {u"Ch0", u"Ch1"},
       2},
  };
  const auto expectRows = [](DataFile& file, const Texts& names, int32_t rows) {
    const std::vector<Channel> channels = ChannelsOf(file);
    ASSERT_EQ(NamesOf(channels), names);
    // The first channel counts 1, 3, 5 and the second 2, 4, 6, so an empty line taken for a row
    // would shift the cells and show.
    int32_t first = 1;
    for (const Channel& channel : channels) {
      Cells<int32_t> cells;
      std::vector<int16_t> flags;
      for (int32_t row = 0; row < rows; ++row) {
        cells.emplace_back(first + 2 * row);
        flags.push_back(samplehost::kHasValue);
      }
      // The flags are compared as well, so each row must be marked as having a value.
      ExpectCells<int32_t>(channel, cells);
      EXPECT_EQ(Elements<int16_t>(channel.Read().flags), flags);
      ++first;
    }
  };
  for (size_t i = 0; i < std::size(files); ++i) {
    SCOPED_TRACE(i);
    const auto& [bytes, layout, names, rows] = files[i];
    const std::u16string path = Write(bytes);
    {
      DataFile file = Open(ForAppending(path) + layout);
      expectRows(file, names, rows);
      // Continues the pattern by one row: after four rows the new cells are 9 and 10, so the same
      // check can run again with rows + 1. The last file does not end in a line break, so there
      // the new row also needs a line of its own.
      ChannelsOf(file).at(0).Append(std::vector{2 * rows + 1});
      ChannelsOf(file).at(1).Append(std::vector{2 * rows + 2});
      file.Commit();
    }
    // Opened with the layout used before, so the committed file must still have its names and data
    // where that layout expects them.
    DataFile file = Open(ForReading(path) + layout);
    expectRows(file, names, rows + 1);
  }
}

TEST_F(Reading, AReadOnlyFileStaysAsItIs) {
  {
    DataFile file = Open(ForReading(Write(kTable)));
    // None of these changes may throw, although the file is open for reading only; an exception
    // would end the test here.
    ChannelsOf(file).at(1).Append(std::vector{9.5});
    ChannelsOf(file).at(1).Write(0, std::vector{9.5});
    ChannelsOf(file).at(1).SetText(u"name", u"Pace");
    file.AddChannel(file.Groups().at(0), u"More", HostDataType::Int32).Append(std::vector{1});
    file.AddGroup(u"Another");
    file.Commit();
    // The changes must not show through the open file either: it still has its four channels with
    // their old names and cells.
    ExpectTable(file);
  }
  EXPECT_EQ(Bytes(), kTable);
  // No other file may be left beside the original, not even after the commit.
  EXPECT_EQ(folder_.List(), Texts{kName.data()});
}

TEST_F(Reading, ABufferThatTheHostRefusesGivesAnErrorAndNoWrongData) {
  const std::u16string path = Write(kTable);
  for (const auto parameters : kBothWays) {
    SweepRefusals([&] {
      // Opening and the complete check belong to each round, so a refused buffer that led to wrong
      // cells without an error would fail the expectations in ExpectTable.
      DataFile file = Open(parameters(path));
      ExpectTable(file);
    });
  }
}

}  // namespace
}  // namespace test
