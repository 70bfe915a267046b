/*
 * Maps each typed column read to one loop over the lines. A read packs its arguments into a slice
 * and names the block's method for the type; ReadSlice stores the values, VisitAndCache decides
 * whether the statuses are kept, and Visit moves the cursor and calls the method. ReadStatuses
 * then takes the kept statuses if it is asked for exactly the slice last read, so it is best
 * called right after the read.
 */
#pragma once

#include <optional>

#include "common/RefCounted.h"
#include "util/textfiles/CsvLineCursor.h"
#include "util/textfiles/ICsvChannels.h"

namespace qo::util::file {

// ICsvChannels as a cursor over the lines, which knows where lines and the fields last read of them
// lie, and the statuses of the last typed read.
class CsvChannelsImp final : public RefCounted<ICsvChannels> {
 public:
  // The cursor's index of lines takes up to `indexLimit` bytes.
  CsvChannelsImp(uint64_t dataStart, ICsvBlock* block, std::optional<uint64_t> lineCount,
                 size_t indexLimit = CsvLineIndex::kDefaultLimit)
      : cursor_(dataStart, block, indexLimit), lineCount_(lineCount) {}

  // The types that the columns of a file can have.
  static bool IsSupportedType(FileDataType type) noexcept;

  // Unlike the constructor, this needs the line count, so nothing is counted afterwards.
  void Reset(uint64_t dataStart, uint64_t lineCount) noexcept override;
  uint64_t GetLineCount() override;
  uint64_t GetStartPosition() const override { return cursor_.GetDataStart(); }
  // This is the block that the cursor itself moves. Column reads do not rely on where it was left,
  // as they begin with GoToLine.
  ICsvBlock* GetBlock() const override { return &cursor_.Block(); }

  void ReadDoublesBlocked(uint64_t column, uint64_t maxSamples, uint64_t samples, uint64_t skip,
                          uint64_t count, uint64_t& read, double* values) override;
  void ReadTimesIntoVector(uint64_t column, uint64_t startLine, uint64_t count,
                           CoTaskVector<conv::TimeRecord>& values) override;
  void ReadStatuses(uint64_t column, FileDataType type, uint64_t startLine, uint64_t count,
                    CoTaskVector<CsvStatus>& statuses) override;

  // In this and the reads below, `values` needs room for `count` elements. `read` tells how many
  // lines were visited, which is fewer if the data ends first; a start line that does not exist
  // throws, even for a count of 0.
  void ReadUInt8s(uint64_t column, uint64_t startLine, uint64_t count, uint64_t& read,
                  uint8_t* values) override {
    ReadSlice({column, FileDataType::UInt8, startLine, count}, &ICsvBlock::ReadUInt8, read, values);
  }
  void ReadInt8s(uint64_t column, uint64_t startLine, uint64_t count, uint64_t& read,
                 int8_t* values) override {
    ReadSlice({column, FileDataType::Int8, startLine, count}, &ICsvBlock::ReadInt8, read, values);
  }
  void ReadStrings(uint64_t column, uint64_t startLine, uint64_t count, uint64_t& read,
                   kbl::String* values) override {
    ReadSlice({column, FileDataType::String, startLine, count}, &ICsvBlock::ReadString, read,
              values);
  }
  void ReadTimes(uint64_t column, uint64_t startLine, uint64_t count, uint64_t& read,
                 conv::TimeRecord* values) override {
    ReadSlice({column, FileDataType::Time, startLine, count}, &ICsvBlock::ReadTime, read, values);
  }
  void ReadInt64s(uint64_t column, uint64_t startLine, uint64_t count, uint64_t& read,
                  int64_t* values) override {
    ReadSlice({column, FileDataType::Int64, startLine, count}, &ICsvBlock::ReadInt64, read, values);
  }
  void ReadInt32s(uint64_t column, uint64_t startLine, uint64_t count, uint64_t& read,
                  int32_t* values) override {
    ReadSlice({column, FileDataType::Int32, startLine, count}, &ICsvBlock::ReadInt32, read, values);
  }
  void ReadInt16s(uint64_t column, uint64_t startLine, uint64_t count, uint64_t& read,
                  int16_t* values) override {
    ReadSlice({column, FileDataType::Int16, startLine, count}, &ICsvBlock::ReadInt16, read, values);
  }
  void ReadDoubles(uint64_t column, uint64_t startLine, uint64_t count, uint64_t& read,
                   double* values) override {
    ReadSlice({column, FileDataType::Float64, startLine, count}, &ICsvBlock::ReadDouble, read,
              values);
  }
  void ReadFloats(uint64_t column, uint64_t startLine, uint64_t count, uint64_t& read,
                  float* values) override {
    ReadSlice({column, FileDataType::Float32, startLine, count}, &ICsvBlock::ReadFloat, read,
              values);
  }

 private:
  // The key of the kept statuses. The type belongs to it because one field can be a Value as a
  // string and Empty as a number.
  struct Slice {
    uint64_t column;
    FileDataType type;
    uint64_t startLine;
    uint64_t count;

    bool operator==(const Slice&) const = default;
  };

  // Calls `readField` at the slice's field in each of its lines, and collects what it returns
  // unless `statuses` is null.
  template <typename ReadField>
  void Visit(const Slice& slice, CoTaskVector<CsvStatus>* statuses, ReadField readField) {
    // Comes before the vector is emptied, so a start line that does not exist throws while the
    // caller's statuses are still whole.
    cursor_.GoToLine(slice.startLine);
    if (statuses) Prepare(*statuses, slice.count);
    ICsvBlock& block = cursor_.Block();
    for (uint64_t i = 0; i < slice.count; ++i) {
      cursor_.GoToField(slice.column);
      const CsvStatus status = readField(block);
      if (statuses) statuses->PushBack(status);
      // Called after the last line of the slice too, so that the cursor learns where the following
      // line begins. At the end of the data there is no such line, and the bookmark below is not
      // set.
      if (!cursor_.NextLine()) return;
    }
    cursor_.MarkFollowing(slice.startLine + slice.count);
  }

  template <typename ReadField>
  void VisitAndCache(const Slice& slice, ReadField readField) {
    // Dropped before reading, because an exception on the way would otherwise leave the old slice
    // paired with half-filled statuses.
    cached_.reset();
    // A larger slice keeps no statuses, which bounds the memory held between calls; ReadStatuses
    // then reads its lines again.
    const bool keeps = slice.count <= kMostCachedStatuses;
    Visit(slice, keeps ? &cachedStatuses_ : nullptr, readField);
    // The slice is kept as requested, even if the data ended early, since ReadStatuses will be
    // asked with the same count.
    if (keeps) cached_ = slice;
  }

  template <typename T>
  void ReadSlice(const Slice& slice, CsvStatus (ICsvBlock::*readValue)(T&), uint64_t& read,
                 T* values) {
    read = 0;
    // `read` grows for a field without a value as well, so values[i] belongs to line startLine +
    // i.
    VisitAndCache(slice, [&](ICsvBlock& block) { return (block.*readValue)(values[read++]); });
  }

  // Empties the vector and makes room. `count` may be far more than the file has.
  template <typename T>
  static void Prepare(CoTaskVector<T>& elements, uint64_t count) {
    // 262,144 elements; beyond that the vector grows as it is filled. Taking the smaller number
    // first also keeps the cast from cutting off high bits: a count of 2^32 would become 0.
    constexpr uint64_t kLargestGuess = uint64_t{1} << 18;
    elements.Clear();
    elements.Reserve(static_cast<uint32_t>(std::min(count, kLargestGuess)));
  }

  CsvLineCursor cursor_;
  // Empty until the count is given or GetLineCount has found it.
  std::optional<uint64_t> lineCount_;
  std::optional<Slice> cached_;  // the slice that cachedStatuses_ belong to
  // Means something only while cached_ is set: after a swap it holds whatever the caller's vector
  // held.
  CoTaskVector<CsvStatus> cachedStatuses_;
};

}  // namespace qo::util::file
