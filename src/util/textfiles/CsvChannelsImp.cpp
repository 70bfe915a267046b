/*
 * Reads columns of a CSV file line by line and keeps the statuses of the last typed read, so that
 * asking for them next costs no second pass. The cursor finds the lines; the block reads the
 * fields. The number of lines is either given at creation or counted when first needed.
 */
#include "util/textfiles/CsvChannelsImp.h"

#include <algorithm>

#include "util/binaryfiles/Exception.h"

namespace qo::util::file {
namespace {

// Without a line count, GetLineCount has to run through the data once; with one, it returns that
// number and counts nothing.
ICsvChannels* Create(uint64_t dataStart, ICsvBlock* block, std::optional<uint64_t> lineCount) {
  return ReportingShortage(u"Unable to create ICsvChannels!",
                           [&] { return new CsvChannelsImp(dataStart, block, lineCount); });
}

void Require(bool condition, const char16_t* message) {
  if (!condition) throw Exception(tStatus::BadRange, message);
}

}  // namespace

ICsvChannels* CreateCsvChannels(uint64_t dataStart, ICsvBlock* block, uint64_t lineCount) {
  return Create(dataStart, block, lineCount);
}

ICsvChannels* CreateCsvChannels(uint64_t dataStart, ICsvBlock* block) {
  return Create(dataStart, block, std::nullopt);
}

bool CsvChannelsImp::IsSupportedType(FileDataType type) noexcept {
  using enum FileDataType;
  // These are fewer than the types that can be read: a column is never of type Int16, for example,
  // but ReadInt16s still reads it as such.
  return type == Int32 || type == Int64 || type == Float64 || type == String || type == Time;
}

void CsvChannelsImp::Reset(uint64_t dataStart, uint64_t lineCount) noexcept {
  cursor_.Reset(dataStart);
  lineCount_ = lineCount;
  // A slice of the new data could have the same numbers as the cached one and would then get the
  // old statuses.
  cached_.reset();
}

uint64_t CsvChannelsImp::GetLineCount() {
  if (!lineCount_) lineCount_ = cursor_.CountLines();
  return *lineCount_;
}

void CsvChannelsImp::ReadTimesIntoVector(uint64_t column, uint64_t startLine, uint64_t count,
                                         CoTaskVector<conv::TimeRecord>& values) {
  Prepare(values, count);
  VisitAndCache({column, FileDataType::Time, startLine, count}, [&](ICsvBlock& block) {
    // The record is appended first and read in place, so the vector ends up with one element for
    // each line visited, fewer than `count` if the data ends early.
    values.PushBack({});
    return block.ReadTime(values.At(values.Size() - 1));
  });
}

void CsvChannelsImp::ReadStatuses(uint64_t column, FileDataType type, uint64_t startLine,
                                  uint64_t count, CoTaskVector<CsvStatus>& statuses) {
  const Slice slice{column, type, startLine, count};
  if (cached_ == slice) {
    // The swap hands the statuses over without copying, so they serve one call only; asking again
    // reads the lines.
    statuses.Swap(cachedStatuses_);
    cached_.reset();
  } else {
    Visit(slice, &statuses, [type](ICsvBlock& block) { return block.SkipTypedValue(type); });
  }
}

void CsvChannelsImp::ReadDoublesBlocked(uint64_t column, uint64_t maxSamples, uint64_t samples,
                                        uint64_t skip, uint64_t count, uint64_t& read,
                                        double* values) {
  read = 0;
  cached_.reset();
  Require(maxSamples > 0, u"0 is not a valid number for maxsamples!");
  Require(samples > 0 || skip == 0, u"If samples is 0 you cannot skip anything!");
  samples = std::min(samples, maxSamples);
  if (samples == 0) return;
  // With 25 lines, maxSamples 10 and samples 3, this is 25 / 10 * 3 = 6: the five lines of the
  // unfinished block do not count.
  const uint64_t available = GetLineCount() / maxSamples * samples;
  Require(skip <= available, u"Not enough values to be skipped!");
  count = std::min(count, available - skip);
  // The loop reads before it tests, and with everything skipped the line to go to may not exist.
  if (count == 0) return;

  cursor_.GoToLine(skip / samples * maxSamples);
  cursor_.SkipLines(skip % samples);
  ICsvBlock& block = cursor_.Block();
  for (bool more = true; more;) {
    block.SkipValues(column);
    block.ReadDouble(values[read++]);
    // After the last sample of a block, the rest of its lines are passed over: 7 for 3 samples of
    // 10.
    const uint64_t idleLines = (skip + read) % samples == 0 ? maxSamples - samples : 0;
    more = read < count && block.SkipLines(1 + idleLines);
  }
}

}  // namespace qo::util::file
