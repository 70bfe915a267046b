/*
 * Opens, changes and commits small text files through the host's side of the library, then
 * compares the instances in memory and the exact bytes on disk. A test opens a DataFile, appends
 * values or links instances, and calls Commit, which is where pending changes reach the file or
 * are turned down. In each test the DataFile that writes lives in an inner block, so that it is
 * gone before Bytes reads the file. Channels obtained before a commit go on being used after it,
 * so they must still refer to the right column.
 */
#include <array>
#include <functional>

#include "system/SystemFixture.h"

namespace test {
namespace {

using Holdrix::cErrCodeVu;
using qo::kbl::String;
using samplehost::Channel;
using samplehost::DataFile;
using samplehost::ForAppending;
using samplehost::ForCreating;
using samplehost::ForReading;
using samplehost::Instance;
using samplehost::kHasValue;
using samplehost::kNoValue;
using std::nullopt;
using std::vector;
using Type = HostDataType;

// Only the test that writes two groups adds this to its parameters. Without it, a group added to a
// file that already has one turns invalid at the commit.
constexpr char16_t kManyGroups[] = u"<multiheader>yes</multiheader>";

// A channel and nothing below it.
Channel AddBareChannel(DataFile& file, const Instance& group, std::u16string_view name) {
  Channel channel(file.Create(u"rvl_channel"));
  channel.SetText(u"name", name);
  channel.SetText(u"datatype", u"DT_LONG");
  group.Link(u"channels", channel);
  return channel;
}

using Writing = SystemFixture;

TEST_F(Writing, AppendsRowsInTwoCommits) {
  // Run on the file that was just committed and again after reopening it for reading, so that
  // memory and disk have to agree.
  const auto expectAllRows = [](DataFile& file) {
    const vector<Channel> channels = ChannelsOf(file);
    ExpectCells<Timestamp>(channels.at(0), {May17(6), May17(7, 0.5), May17(8), May17(9)});
    ExpectCells<double>(channels.at(1), {0.5, nullopt, 2.25, -1e-7});
    ExpectCells<std::u16string>(channels.at(2), {u"a", u"€", u"c", u"d"});
  };
  {
    // The row has no line end, uses a decimal comma and puts the day first; appended rows must
    // continue in this form, so 2.25 becomes 2,25.
    DataFile file = Open(Write("t;x;s\r\n17.5.2024 06:00:00;0,5;a"));
    const vector<Channel> channels = ChannelsOf(file);
    channels.at(0).Append(vector{May17(7, 0.5), May17(8)});
    // The flag outranks the value: 99.0 is marked as missing, so it reads back as nullopt and
    // leaves an empty cell.
    channels.at(1).Append(vector{99.0, 2.25}, vector{kNoValue, kHasValue});
    channels.at(2).Append(vector<String>{u"€", u"c"});
    ExpectCells<double>(channels[1], {0.5, nullopt, 2.25});
    file.Commit();

    channels[0].Append(vector{May17(9)});
    // Positions count from 1, so with three rows present 4 is the next one.
    channels[1].Sequence().Set(u"values", vector{-1e-7}, 4);  // flags are optional
    channels[2].Append(vector<String>{u"d"});
    file.Commit();
    // With nothing pending, a commit adds nothing: each row appears once in the bytes below.
    file.Commit();
    expectAllRows(file);
    channels[0].Append(vector{May17(10)});  // never committed
  }
  // The euro sign takes the single byte 0x80, a fraction of a second appears only where there is
  // one, and the last row again ends without a line break.
  EXPECT_EQ(Bytes(),
            "t;x;s\r\n17.5.2024 06:00:00;0,5;a\r\n17.5.2024 07:00:00.5;;\x80\r\n"
            "17.5.2024 08:00:00;2,25;c\r\n17.5.2024 09:00:00;-1e-07;d");
  DataFile file = Open(ForReading(Path()));
  expectAllRows(file);
}

TEST_F(Writing, BuildsAFileOfEveryTypeInTwoGroupsAndExtendsIt) {
  {
    DataFile file = Open(ForCreating(Write("what was here")) + kManyGroups);
    EXPECT_TRUE(file.Groups().empty());
    file.AddChannel(file.AddGroup(u"setup"), u"gain", Type::Float64).Append(vector{0.5});

    const Instance group = file.AddGroup(u"run");
    const auto add = [&](const char16_t* name, Type type, samplehost::ValuesView values) {
      file.AddChannel(group, name, type).Append(values);
    };
    // Start 10, step 3 and two rows give 10 and 13. The commit turns the column into an explicit
    // one, and 16 is appended to that afterwards.
    MakeLinear(file.AddChannel(group, u"index", Type::Int32).LocalColumn(), 10, 3, 2);
    add(u"byte", Type::UInt8, vector<uint8_t>{0, 255});
    add(u"short", Type::Int16, vector<int16_t>{INT16_MIN, INT16_MAX});
    add(u"long", Type::Int32, vector{INT32_MIN, INT32_MAX});
    add(u"longlong", Type::Int64, vector<int64_t>{-5'000'000'000, 1});
    // One value against two elsewhere: the second row gets an empty cell, so the value appended
    // after the commit lands in row three.
    add(u"float", Type::Float32, vector{0.25f});
    add(u"double", Type::Float64, vector{0.1, 1e300});
    add(u"date", Type::Time, vector{May17(6), May17(7, 0.25)});
    add(u"string", Type::String, vector<String>{u"one", u"two words"});
    const vector<Channel> channels = file.Channels(group);
    file.Commit();
    // Once committed, the key holds the group and channel numbers counted from 0: the second
    // group, the ninth channel.
    EXPECT_EQ(channels.at(8).Key(), u"<rvl_channel>1 8</rvl_channel>");
    EXPECT_EQ(channels[0].LocalColumn().GetText(u"sequence_representation"), u"explicit");

    // channels[6] gets no third value, so its column reads back with nullopt at the end.
    channels[0].Append(vector{16});
    channels[1].Append(vector<uint8_t>{7});
    channels[2].Append(vector<int16_t>{8});
    channels[3].Append(vector{9});
    channels[4].Append(vector<int64_t>{10});
    channels[5].Append(vector{1.5f});
    channels[7].Append(vector{May17(8)});
    channels[8].Append(vector<String>{u"three"});
    file.Commit();

    EXPECT_EQ(NamesOf(file.Groups()), (Texts{u"setup", u"run"}));
    ExpectCells<double>(ChannelsOf(file).at(0), {0.5});
    ExpectCells<int32_t>(channels[0], {10, 13, 16});
    ExpectCells<int16_t>(channels[1], {0, 255, 7});
    ExpectCells<int16_t>(channels[2], {INT16_MIN, INT16_MAX, 8});
    ExpectCells<int32_t>(channels[3], {INT32_MIN, INT32_MAX, 9});
    ExpectCells<double>(channels[4], {-5e9, 1, 10});
    ExpectCells<float>(channels[5], {0.25f, nullopt, 1.5f});
    ExpectCells<double>(channels[6], {0.1, 1e300, nullopt});
    ExpectCells<Timestamp>(channels[7], {May17(6), May17(7, 0.25), May17(8)});
    ExpectCells<std::u16string>(channels[8], {u"one", u"two words", u"three"});

    ChannelsOf(file).at(0).Append(vector{1.0});  // would land among the other group's rows
    EXPECT_EQ(CodeOf([&] { file.Commit(); }), cErrCodeVu::InvalidState);
  }
  // The refused commit left no trace of 1.0. Each group has its own header line, and two tabs in a
  // row mark a missing cell.
  EXPECT_EQ(Bytes(),
            "gain\r\n0.5\r\n"
            "index\tbyte\tshort\tlong\tlonglong\tfloat\tdouble\tdate\tstring\r\n"
            "10\t0\t-32768\t-2147483648\t-5000000000\t0.25\t0.1\t05/17/2024 06:00:00\tone\r\n"
            "13\t255\t32767\t2147483647\t1\t\t1e+300\t05/17/2024 07:00:00.25\ttwo words\r\n"
            "16\t7\t8\t9\t10\t1.5\t\t05/17/2024 08:00:00\tthree");
}

TEST_F(Writing, ACommitCanBeRepeatedWhateverHoldsAChannelsValues) {
  {
    DataFile file = Open(ForCreating(Path()));
    const Instance group = file.AddGroup(u"run");
    const Channel bytes = file.AddChannel(group, u"bytes", Type::UInt8);
    bytes.Append(vector<uint8_t>{1, 2});

    const Channel ramp = AddBareChannel(file, group, u"ramp");  // is given a double_sequence
    ramp.Link(u"local_columns", file.Create(u"localcolumn"));
    // MakeLinear follows the column's submatrix, so this link has to exist first.
    ramp.LocalColumn().Link(u"submatrix", file.Create(u"submatrix"));
    MakeLinear(ramp.LocalColumn(), 5, 5, 2);

    const Channel bare = AddBareChannel(file, group, u"bare");
    file.Commit();
    file.Commit();

    bytes.Append(vector<uint8_t>{3});
    ramp.Append(vector{15});
    file.Commit();
    ExpectCells<int16_t>(bytes, {1, 2, 3});
    ExpectCells<int32_t>(ramp, {5, 10, 15});
    EXPECT_EQ(bare.Follow(u"local_columns").size(), bare.Count(u"local_columns"));
    EXPECT_EQ(group.Follow(u"submatrices").size(), group.Count(u"submatrices"));
  }
  EXPECT_EQ(Bytes(), "bytes\tramp\tbare\r\n1\t5\t\r\n2\t10\t\r\n3\t15\t");
}

TEST_F(Writing, WhatHasNoPlaceInTheFileBecomesInvalid) {
  const struct {
    std::string before;
    std::u16string name;
  } cases[] = {{"a\r\n1", u"a"}, {"1st\r\nNaN\r\n", u"1st"}};  // the second has a header, no rows
  for (const auto& [before, name] : cases) {
    {
      DataFile file = Open(Write(before));
      // The header is already in the file, so neither the new channel nor the second group finds a
      // place; the 2 for the existing channel is written all the same.
      const Channel channel = file.AddChannel(file.Groups().at(0), u"late", Type::Int32);
      channel.Append(vector{7});
      const Instance group = file.AddGroup(u"second");
      ChannelsOf(file).at(0).Append(vector{2});
      EXPECT_TRUE(channel.IsValid() && group.IsValid());

      file.Commit();
      EXPECT_FALSE(channel.IsValid() || group.IsValid());
      EXPECT_EQ(CodeOf([&] { channel.Name(); }), cErrCodeVu::InvalidInstance);
      EXPECT_EQ(NamesOf(ChannelsOf(file)), Texts{name});
      file.Commit();
    }
    // A line break comes first only if the text does not end in one already.
    EXPECT_EQ(Bytes(), before + (before.ends_with('\n') ? "2" : "\r\n2"));
  }
}

TEST_F(Writing, AnInstanceThatWouldLandInThePlaceOfAnotherIsRefusedAndNothingWritten) {
  const struct {
    std::function<void(DataFile&)> misplace;
    std::u16string text;
  } cases[] = {
      {[](DataFile& file) {
         const Instance group = file.Create(u"rvl_channelgroup");
         group.SetText(u"name", u"second");
         file.Create(u"rvl_root").Link(u"channelgroups", group);
       },
       u"GlobalObj(412): ERROR(65): Cannot write the groups of instance "
       u"'<rvl_root>#2</rvl_root>': the file has one root only!"},
      {[](DataFile& file) {
         const Instance group = file.Create(u"rvl_channelgroup");
         file.Instances(u"rvl_root").at(0).Set(u"channelgroups", std::array{group.Handle()});
       },
       u"GlobalObj(431): ERROR(65): Cannot write instance "
       u"'<rvl_channelgroup>#1</rvl_channelgroup>' at position 1 of 'channelgroups': the file has "
       u"a group there!"},
      {[](DataFile& file) {
         const Instance channel = file.Create(u"rvl_channel");
         channel.SetText(u"datatype", u"DT_LONG");
         file.Groups().at(0).Set(u"channels", std::array{channel.Handle()}, 2);
       },
       u"GlobalObj(447): ERROR(65): Cannot write instance '<rvl_channel>#1</rvl_channel>' at "
       u"position 2 of 'channels': the file has a channel there!"},
  };
  constexpr std::string_view kBytes = "a,b\r\n1,2";
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    {
      DataFile file = Open(Write(kBytes));
      // A valid change besides the misplaced one: the refused commit must not write it either.
      ChannelsOf(file).at(0).Append(vector{3});
      c.misplace(file);
      const auto record = Thrown<Holdrix::ToIntMsgVu>([&] { file.Commit(); });
      EXPECT_EQ(record.GetCode(), cErrCodeVu::InvalidState);
      EXPECT_EQ(Text(record.GetText()), c.text);
    }
    EXPECT_EQ(Bytes(), kBytes);
  }
}

TEST_F(Writing, ACellThatTheFileCannotTakeCanBePutRightAndCommitted) {
  const struct {
    std::string before;  // none for a new file, whose channel "note" the host adds
    std::u16string settings;
    Type type;
    // Refused are a line break in a cell, the string sign inside a string, an empty last cell
    // where blanks both separate and are trimmed, and 1e300 for a float, whose limit is about
    // 3.4e38.
    TypedValues refused, putRight;
    cErrCodeVu code;
    std::string after;
  } cases[] = {
      {"", u"", Type::String, Record<String>({u"two\nlines"}), Record<String>({u"one line"}),
       cErrCodeVu::InvalidState, "n\tnote\r\n1\tone line"},
      {"n;note\r\n0;'a'", u"<stringsign>'</stringsign>", Type::String, Record<String>({u"it's"}),
       Record<String>({u"its"}), cErrCodeVu::InvalidState, "n;note\r\n0;'a'\r\n1;'its'"},
      {"", u"<delimiter> </delimiter><trimcharacters> </trimcharacters>", Type::String,
       Record<String>({u""}), Record<String>({u"-"}), cErrCodeVu::InvalidState, "n note\r\n1 -"},
      {"", u"", Type::Float32, Record<double>({1e300}), Record<double>({1.5}),
       cErrCodeVu::TypeMismatch, "n\tnote\r\n1\t1.5"},
  };
  for (const auto& entry : cases) {
    SCOPED_TRACE(&entry - cases);
    {
      const bool isNew = entry.before.empty();
      DataFile file =
          Open((isNew ? ForCreating(Path()) : ForAppending(Write(entry.before))) + entry.settings);
      vector<Channel> channels;
      if (isNew) {
        const Instance group = file.AddGroup(u"run");
        channels = {file.AddChannel(group, u"n", Type::Int32),
                    file.AddChannel(group, u"note", entry.type)};
      } else {
        channels = ChannelsOf(file);
      }
      // Taken before the append, as Write counts rows from 0: with one row in the file, row 1 is
      // the one about to be added.
      const uint32_t row = channels.at(1).RowCount();
      channels[0].Append(vector{1});
      channels[1].Append(entry.refused);
      EXPECT_EQ(CodeOf([&] { file.Commit(); }), entry.code);
      // Only the refused cell is replaced; the 1 in the other channel is still pending and goes
      // out with it, once.
      channels[1].Write(row, entry.putRight);
      file.Commit();
    }
    EXPECT_EQ(Bytes(), entry.after);
  }
}

TEST_F(Writing, ABufferThatTheHostRefusesGivesAnErrorAndNoWrongFile) {
  // If a refusal ends the journey early, the comparison is skipped; a journey that reports no
  // error must have left exactly these bytes.
  SweepRefusals([&] {
    {
      DataFile file = Open(ForCreating(Path()));
      const Instance group = file.AddGroup(u"run");
      MakeLinear(file.AddChannel(group, u"n", Type::Int32).LocalColumn(), 1, 1, 2);
      file.AddChannel(group, u"x", Type::Float64)
          .Append(vector{0.5, 9.0}, vector{kHasValue, kNoValue});
      file.Commit();
    }
    EXPECT_EQ(Bytes(), "n\tx\r\n1\t0.5\r\n2\t");
  });
}

}  // namespace
}  // namespace test
