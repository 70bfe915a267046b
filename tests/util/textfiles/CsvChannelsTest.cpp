#include <gtest/gtest.h>

#include <functional>
#include <numeric>

#include "util/FileChecks.h"
#include "util/textfiles/ICsvChannels.h"
#include "util/textfiles/MemoryFile.h"

namespace qo::util::file {
namespace {

using enum CsvStatus;
using test::BlockOver;
using test::Fault;
using test::FileFailure;
using test::FileFailureOf;
using test::MemoryFile;
using test::Request;
using Doubles = std::vector<double>;
using Statuses = std::vector<CsvStatus>;

constexpr double kUntouched = -7;
const FileFailure kTooFewLines(tStatus::BadRange, u"Number of lines not enough for request!");

// Line n holds "x" and n.
std::string Numbered(int lines) {
  std::string text;
  for (int line = 0; line < lines; ++line) text += "x," + std::to_string(line) + "\r\n";
  return text;
}

Doubles Sequence(uint64_t first, uint64_t count) {
  Doubles values(count);
  std::iota(values.begin(), values.end(), static_cast<double>(first));
  return values;
}

class CsvChannelsTest : public testing::Test {
 protected:
  void Open(std::string text, uint64_t dataStart = 0) {
    file_ = MemoryFile::Holding(std::move(text));
    channels_ = Adopt(CreateCsvChannels(dataStart, BlockOver(file_).Get()));
    channels_->GetBlock()->SetCommentCharacter(u'#');
  }

  Doubles Read(uint64_t start, uint64_t count, uint64_t column = 1) {
    Doubles values(count, kUntouched);
    uint64_t read = 99;
    channels_->ReadDoubles(column, start, count, read, values.data());
    values.resize(read);
    return values;
  }

  Statuses StatusesOf(uint64_t start, uint64_t count, FileDataType type = FileDataType::Float64) {
    CoTaskVector<CsvStatus> statuses = {NoField};
    channels_->ReadStatuses(1, type, start, count, statuses);
    return {statuses.begin(), statuses.end()};
  }

  Doubles Blocked(uint64_t maxSamples, uint64_t samples, uint64_t skip, uint64_t count) {
    Doubles values(count);
    uint64_t read = 99;
    channels_->ReadDoublesBlocked(1, maxSamples, samples, skip, count, read, values.data());
    values.resize(read);
    return values;
  }

  CountedPtr<MemoryFile> file_;
  CsvChannelsPtr channels_;
};

TEST_F(CsvChannelsTest, CountsNeitherCommentsNorEmptyLines) {
  const std::pair<std::string, uint64_t> cases[] = {
      {"", 0}, {"\r\n\r\n", 0}, {"#a\n#b", 0}, {"1", 1}, {" \n", 1}, {"#a\n1\n\n#b\n2\r\n#c\n", 2}};
  for (const auto& [data, count] : cases) {
    SCOPED_TRACE(data);
    Open("head\n" + data, 5);
    EXPECT_EQ(channels_->GetLineCount(), count);
    EXPECT_EQ(FileFailureOf([&, line = count] { Read(line, 1); }), kTooFewLines);
  }
}

TEST_F(CsvChannelsTest, ReadsAValueAndAStatusForEachLine) {
  Open("a,1.5\n#\nb,\n\nc\nd,4,x\n");
  EXPECT_EQ(Read(0, 9), (Doubles{1.5, kUntouched, kUntouched, 4}));
  EXPECT_EQ(StatusesOf(0, 9, FileDataType::String), (Statuses{Value, Value, NoField, Value}));
  EXPECT_EQ(StatusesOf(0, 9), (Statuses{Value, Empty, NoField, Value}));
  EXPECT_EQ(StatusesOf(1, UINT64_MAX), (Statuses{Empty, NoField, Value}));

  CoTaskVector<conv::TimeRecord> times;
  channels_->GetBlock()->SetTimeFormat(u"h.m");
  channels_->ReadTimesIntoVector(1, 0, 9, times);
  ASSERT_EQ(times.Size(), 4u);
  EXPECT_EQ(std::tuple(times.At(0).minute, times.At(1).hour, times.At(3).hour),
            std::tuple(5, 0, 4));
}

TEST_F(CsvChannelsTest, HandsOutTheStatusesOfTheLastReadOnce) {
  Open("a,1\nb,2\n");
  Read(0, 2);
  file_->bytes = "a,\nb,\n";  // shows where the statuses come from
  channels_->GetBlock()->DiscardCache();
  EXPECT_EQ(StatusesOf(0, 1), (Statuses{Empty}));
  EXPECT_EQ(StatusesOf(0, 2), (Statuses{Value, Value}));
  EXPECT_EQ(StatusesOf(0, 2), (Statuses{Empty, Empty}));
}

TEST_F(CsvChannelsTest, FindsSlicesInAnyOrderWhileOthersMoveTheBlock) {
  Open(Numbered(500));
  for (const uint64_t start : {10u, 20u, 20u, 10u, 300u, 310u, 400u, 305u, 0u, 490u, 1u}) {
    EXPECT_EQ(Read(start, 10), Sequence(start, 10));
    channels_->GetBlock()->SkipLines(3);
  }
}

TEST_F(CsvChannelsTest, ReadingOnNeverStartsOver) {
  const std::function<void(uint64_t)> patterns[] = {
      [&](uint64_t start) { Read(start, 500), StatusesOf(start, 500); },
      [&](uint64_t start) { StatusesOf(start, 500); },
      [&](uint64_t start) { Read(start, 500, 0), Read(start, 500, 1); },
      [&](uint64_t start) { Read(start, 100); },
  };
  for (const auto& readSlice : patterns) {
    Open(Numbered(150000));
    for (uint64_t start = 0; start < 150000; start += 500) readSlice(start);
    EXPECT_LT(file_->bytesRead, 3 * file_->bytes.size());
  }
}

TEST_F(CsvChannelsTest, ResetForgetsAllThatWasKnownOfTheFile) {
  Open(Numbered(2000));
  EXPECT_EQ(channels_->GetLineCount(), 2000u);
  Read(1, 1);
  file_->bytes = "head\nlonger,7\nlonger,\nlonger,9\n";
  channels_->Reset(5, 3);
  EXPECT_EQ(channels_->GetLineCount(), 3u);
  EXPECT_EQ(channels_->GetStartPosition(), 5u);
  EXPECT_EQ(Read(2, 1), Doubles{9});

  Read(0, 1);
  channels_->Reset(14, 2);
  EXPECT_EQ(StatusesOf(0, 1), Statuses{Empty});
}

TEST_F(CsvChannelsTest, ReadsTheLeadingLinesOfWholeBlocks) {
  Open(Numbered(45));
  EXPECT_EQ(Blocked(10, 3, 4, 5), (Doubles{11, 12, 20, 21, 22}));
  EXPECT_EQ(Blocked(10, 3, 8, 9), (Doubles{22, 30, 31, 32}));
  EXPECT_EQ(Blocked(5, 5, 38, 9), Sequence(38, 7));
  EXPECT_EQ(Blocked(10, 3, 12, 9), Doubles{});
  EXPECT_EQ(Blocked(10, 0, 0, 9), Doubles{});
  EXPECT_EQ(FileFailureOf([&] { Blocked(0, 3, 0, 1); }),
            FileFailure(tStatus::BadRange, u"0 is not a valid number for maxsamples!"));
  EXPECT_EQ(FileFailureOf([&] { Blocked(10, 0, 1, 1); }),
            FileFailure(tStatus::BadRange, u"If samples is 0 you cannot skip anything!"));
  EXPECT_EQ(FileFailureOf([&] { Blocked(10, 3, 13, 1); }),
            FileFailure(tStatus::BadRange, u"Not enough values to be skipped!"));
}

TEST_F(CsvChannelsTest, NeedsABlock) {
  EXPECT_EQ(FileFailureOf([] { CreateCsvChannels(0, nullptr, 1); }),
            FileFailure(tStatus::InvalidState, u"No block given!"));
}

TEST_F(CsvChannelsTest, AFailureLeavesNothingWrongBehind) {
  for (const Request kind : {Request::Allocation, Request::Read, Request::Seek}) {
    test::SweepFaults(kind, [&](Fault& fault) {
      Open(Numbered(60));
      file_->longestRead = 50;
      const auto failure = fault.During([&] {
        channels_->GetLineCount();
        Read(10, 20);
        Read(30, 20);
      });
      EXPECT_EQ(failure != nullptr, fault.HasStruck());
      EXPECT_EQ(StatusesOf(10, 20), Statuses(20, Value));
      EXPECT_EQ(StatusesOf(30, 20), Statuses(20, Value));
      for (const uint64_t start : {50u, 30u, 10u}) EXPECT_EQ(Read(start, 10), Sequence(start, 10));
      EXPECT_EQ(channels_->GetLineCount(), 60u);
    });
  }
}

}  // namespace
}  // namespace qo::util::file
