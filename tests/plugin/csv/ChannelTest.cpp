#include <gtest/gtest.h>

#include <cmath>

#include "plugin/csv/CsvSourceFixture.h"

namespace {

using Holdrix::cErrCodeVu;
using qo::kbl::String;
using test::CodeOf;
using test::Elements;
using test::Record;
using Ints = std::vector<int32_t>;
using Flags = std::vector<int16_t>;

class ChannelTest : public test::CsvSourceFixture {
 protected:
  ChannelTest() {
    Write("i,d\n1,0.5\n,\n3\n");
    Open();
  }

  TypedValues Values(uint32_t channel, int32_t start = 0, int32_t count = -1) {
    TypedValues values;
    Channel(channel).GetValues(start, count, values);
    return values;
  }
};

TEST_F(ChannelTest, ACellWithoutAValueReadsAsZero) {
  EXPECT_EQ(Elements<int32_t>(Values(0)), (Ints{1, 0, 3}));
  EXPECT_EQ(Elements<double>(Values(1)), (std::vector<double>{0.5, 0, 0}));
}

TEST_F(ChannelTest, ReadsRunFromTheFileIntoThePendingRows) {
  Channel(0).SetValues(0, 3, Record<int32_t>({7, 7, 7}));
  Channel(0).SetValues(2, 99, Record<int32_t>({7, 4, 7}));
  Channel(0).SetValues(4, 2, Record<int32_t>({5, 6, 7}));
  Channel(0).SetFlags(2, 2, Record<int16_t>({0, 7}));
  Channel(0).SetValues(3, -1, Record<int32_t>({9, 9, 9, 9}));  // an empty range
  Channel(0).SetFlags(3, -1, Record<int16_t>({9, 9}));
  EXPECT_EQ(Elements<int32_t>(Values(0)), (Ints{1, 0, 3, 4, 5, 6}));
  EXPECT_EQ(Elements<int32_t>(Values(0, 2, 2)), (Ints{3, 4}));
  EXPECT_EQ(Elements<int32_t>(Values(0, 5, 9)), Ints{6});

  TypedValues flags;
  Channel(0).GetFlags(1, 9, flags);
  Channel(0).GetFlags(6, 9, flags);  // nothing there, nothing touched
  EXPECT_EQ(Elements<int16_t>(flags), (Flags{0, 15, 7}));
  EXPECT_EQ(CodeOf([&] { Channel(0).GetFlags(4, 1, flags); }), cErrCodeVu::OutOfRange);
}

TEST_F(ChannelTest, RefusesGapsAndStartsOutOfRange) {
  const TypedValues one = Record<int32_t>({1});
  for (const int32_t start : {-1, 4, INT32_MAX}) {
    EXPECT_EQ(CodeOf([&] { Values(0, start); }), cErrCodeVu::OutOfRange);
    EXPECT_EQ(CodeOf([&] { Channel(0).SetValues(start, 1, one); }), cErrCodeVu::OutOfRange);
  }
  EXPECT_EQ(CodeOf([&] { Channel(0).SetFlags(3, 1, one); }), cErrCodeVu::TypeMismatch);
  host_.RefuseRequest(0);
  EXPECT_EQ(CodeOf([&] { Values(0); }), cErrCodeVu::OutOfMemory);
}

TEST_F(ChannelTest, ConvertsNumbersThatFitAndStoresNothingElse) {
  for (const TypedValues& misfit :
       {Record<double>({1, 2.5}), Record<double>({NAN}), Record<float>({0x1p31f}),
        Record<int64_t>({1, int64_t{1} << 31}), Record<uint32_t>({UINT32_MAX}),
        Record<String>({u"1"}), Record<Timestamp>({{}}), TypedValues()}) {
    EXPECT_EQ(CodeOf([&] { Channel(0).SetValues(3, 2, misfit); }), cErrCodeVu::TypeMismatch);
  }
  Append(Channel(0), Record<uint8_t>({255}));
  Append(Channel(0), Record<double>({-0x1p31}));
  EXPECT_EQ(Elements<int32_t>(Values(0, 3)), (Ints{255, INT32_MIN}));

  Append(Channel(1), Record<int64_t>({int64_t{1} << 40}));
  Append(Channel(1), Record<float>({0.25}));
  EXPECT_EQ(Elements<double>(Values(1, 3)), (std::vector<double>{0x1p40, 0.25}));

  Open(test::kModelForm);
  AddGroup({Record<float>({})});
  for (const double tooLarge : {1e300, -0x1p128}) {
    const TypedValues misfit = Record<double>({1, tooLarge});
    EXPECT_EQ(CodeOf([&] { Append(Channel(0), misfit); }), cErrCodeVu::TypeMismatch);
  }
  Append(Channel(0), Record<double>({0x1p127, -INFINITY, NAN}));
  std::vector<float> floats = Elements<float>(Values(0));
  EXPECT_TRUE(floats.size() == 3 && std::isnan(floats.back()));
  floats.pop_back();
  EXPECT_EQ(floats, (std::vector<float>{0x1p127f, -INFINITY}));
}

// Times and statuses pass through pieces of a bounded size.
TEST_F(ChannelTest, AnyNumberOfTimesAndFlagsComesInOneRead) {
  constexpr int32_t kRows = 2 * 256 * 1024 + 7;
  const auto holdsTime = [](int32_t row) { return row % 100'003 != 5; };
  std::string bytes;
  for (int32_t row = 0; row < kRows; ++row) {
    bytes += (holdsTime(row) ? std::to_string(row) : "x") + "\n";
  }
  Write(bytes);
  Open(
      u"<startrow>0</startrow><channeldatatypes>time</channeldatatypes><timeformat>s</timeformat>");

  const TypedValues times = Values(0, 1);
  ASSERT_EQ(times.GetCount(), kRows - 1);
  for (const int32_t row : {0, 65'535, 65'536, kRows / 2 - 1, kRows / 2, kRows - 2}) {
    EXPECT_EQ(times.GetTimestampAt(row).ToSecondsSinceYear0(), row + 1);
  }
  TypedValues flags;
  Channel(0).GetFlags(1, kRows, flags);
  Flags expected;
  for (int32_t row = 1; row < kRows; ++row) expected.push_back(holdsTime(row) ? 15 : 0);
  EXPECT_TRUE(Elements<int16_t>(flags) == expected);
}

TEST_F(ChannelTest, AReadOnlyFileTakesNothing) {
  Open(u"", /*readOnly=*/true);
  Append(Channel(0), Record<int32_t>({4}));
  root_->Flush();
  uint32_t index = 0;
  EXPECT_EQ(CodeOf([&] { root_->CreateGroup(u"g", index); }), cErrCodeVu::ReadOnly);
  EXPECT_EQ(Channel(0).GetValueCount(), 3u);
  EXPECT_EQ(Bytes(), "i,d\n1,0.5\n,\n3\n");
}

}  // namespace
