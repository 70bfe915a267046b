#pragma once

#include <cstdint>

#include "common/CoTaskVector.h"
#include "common/CountedPtr.h"
#include "util/textfiles/ICsvBlock.h"

namespace qo::util::file {

// Reads the data lines of a CSV file by columns. Lines count from 0 at the data start, without
// comments and empty lines; columns count from 0.
//
// The slice just read and the one after it are found without a search, so reading on slice by
// slice, in one column or in several by turns, stays linear. So is every line that reading or
// counting has passed, and a column read after its neighbour goes on from where that one left each
// line, as one read again does from where its fields began: reading all columns, one after another
// or slice by slice across them, parses each field about once, though each column reads the bytes
// of the lines again. What is kept of the lines takes a bounded amount of memory, past which lines
// are searched for as they come. Others may use the block between two calls, under its rules for
// sharing the file. Failures throw Exception or std::bad_alloc, and leave the object usable.
class ICsvChannels {
 public:
  // To be called when the lines or the block's dialect have changed. Forgets all that was known of
  // the file, the block's cached bytes included.
  virtual void Reset(uint64_t dataStart, uint64_t lineCount) noexcept = 0;

  virtual uint32_t Release() = 0;
  virtual uint32_t AddRef() = 0;

  // Takes one pass over the file unless it is known.
  virtual uint64_t GetLineCount() = 0;
  virtual uint64_t GetStartPosition() const = 0;

  // Takes the lines as whole blocks of `maxSamples`, of which the first `samples` carry values.
  // Passes over `skip` of those values and reads up to `count`.
  virtual void ReadDoublesBlocked(uint64_t column, uint64_t maxSamples, uint64_t samples,
                                  uint64_t skip, uint64_t count, uint64_t& read,
                                  double* values) = 0;

  // One element for each of `count` lines from `startLine`, which must exist. `read` counts the
  // lines visited, and is smaller only if the data ends. An element whose field is no
  // CsvStatus::Value stays as it is; in the vector it is zero.
  virtual void ReadTimes(uint64_t column, uint64_t startLine, uint64_t count, uint64_t& read,
                         conv::TimeRecord* values) = 0;
  virtual void ReadTimesIntoVector(uint64_t column, uint64_t startLine, uint64_t count,
                                   CoTaskVector<conv::TimeRecord>& values) = 0;
  virtual void ReadUInt8s(uint64_t column, uint64_t startLine, uint64_t count, uint64_t& read,
                          uint8_t* values) = 0;
  virtual void ReadInt8s(uint64_t column, uint64_t startLine, uint64_t count, uint64_t& read,
                         int8_t* values) = 0;
  virtual void ReadStrings(uint64_t column, uint64_t startLine, uint64_t count, uint64_t& read,
                           kbl::String* values) = 0;
  virtual void ReadInt64s(uint64_t column, uint64_t startLine, uint64_t count, uint64_t& read,
                          int64_t* values) = 0;
  virtual void ReadInt32s(uint64_t column, uint64_t startLine, uint64_t count, uint64_t& read,
                          int32_t* values) = 0;
  virtual void ReadInt16s(uint64_t column, uint64_t startLine, uint64_t count, uint64_t& read,
                          int16_t* values) = 0;
  virtual void ReadDoubles(uint64_t column, uint64_t startLine, uint64_t count, uint64_t& read,
                           double* values) = 0;
  virtual void ReadFloats(uint64_t column, uint64_t startLine, uint64_t count, uint64_t& read,
                          float* values) = 0;

  // The status of each field that a read of this type visits. Right after that very read they come,
  // once, without a pass over the file, if it was of no more than kMostCachedStatuses lines.
  virtual void ReadStatuses(uint64_t column, FileDataType type, uint64_t startLine, uint64_t count,
                            CoTaskVector<CsvStatus>& statuses) = 0;

  // No reference is added.
  virtual ICsvBlock* GetBlock() const = 0;

 protected:
  ~ICsvChannels() = default;
};

using CsvChannelsPtr = CountedPtr<ICsvChannels>;

// The most lines of a read whose statuses are kept for ReadStatuses, so that the memory that they
// take stays bounded however many lines are read at once.
inline constexpr uint64_t kMostCachedStatuses = uint64_t{1} << 18;

// Both add a reference to the block; the caller owns the one reference to the result.
ICsvChannels* CreateCsvChannels(uint64_t dataStart, ICsvBlock* block, uint64_t lineCount);
ICsvChannels* CreateCsvChannels(uint64_t dataStart, ICsvBlock* block);

}  // namespace qo::util::file
