#include "plugin/csv/ToFileChannelData.h"

#include <algorithm>

#include "plugin/csv/ChannelRead.h"

using file::ICsvChannels;
using Holdrix::cErrCodeVu;

namespace {

// However many rows the host asks for, times pass through an array of records twice their size, of
// no more than this, and statuses through one of their own, of no more than the column reader
// keeps for the flags that follow a read.
constexpr uint64_t kTimesPerPiece = uint64_t{64} * 1024;
constexpr uint64_t kStatusesPerPiece = file::kMostCachedStatuses;

// Reads `count` rows from `start` in pieces of at most `perPiece`: `readPiece(first, rows)` returns
// how many it got. Ends with a piece that falls short or with the last row. Returns the rows got.
template <typename ReadPiece>
uint64_t ReadInPieces(ICsvChannels& columns, uint64_t start, uint64_t count, uint64_t perPiece,
                      ReadPiece readPiece) {
  uint64_t got = 0;
  for (;;) {
    const uint64_t piece = readPiece(start + got, std::min(count - got, perPiece));
    got += piece;
    if (got == count || piece < perPiece || start + got >= columns.GetLineCount()) return got;
  }
}

}  // namespace

ToFileChannelData::ToFileChannelData(const qo::kbl::String& name, FileDataType fileType,
                                     ICsvChannels* columns, uint64_t column)
    : name_(name), fileType_(fileType), columns_(columns), column_(column) {
  if (!columns_) throw cErrCodeVu::InvalidState;
}

uint32_t ToFileChannelData::GetValueCount() const {
  return ReportingFileFailure([&] { return static_cast<uint32_t>(columns_->GetLineCount()); });
}

void ToFileChannelData::GetValues(int32_t start, int32_t count, TypedValues& out) const {
  ReadChannelRows(start, count, GetValueCount(), GetDataType(), out,
                  [&](uint64_t first, uint64_t rows, uint64_t& got, void* values) {
                    ReadTyped(first, rows, GetDataType(), got, values);
                  });
}

void ToFileChannelData::GetFlags(int32_t start, int32_t count, TypedValues& out) const {
  ReadChannelRows(start, count, GetValueCount(), HostDataType::Int16, out,
                  [&](uint64_t first, uint64_t rows, uint64_t& got, void* flags) {
                    ReadFlagsRaw(first, rows, got, static_cast<int16_t*>(flags));
                  });
}

void ToFileChannelData::ReadTyped(uint64_t start, uint64_t count, HostDataType type, uint64_t& got,
                                  void* out) const {
  // The column reader leaves an element alone where there is no value.
  const auto read =
      [&]<typename T>(void (ICsvChannels::*slice)(uint64_t, uint64_t, uint64_t, uint64_t&, T*)) {
        std::fill_n(static_cast<T*>(out), count, T());
        (*columns_.*slice)(column_, start, count, got, static_cast<T*>(out));
      };
  ReportingFileFailure([&] {
    switch (type) {
      case HostDataType::Int16: return read(&ICsvChannels::ReadInt16s);
      case HostDataType::Int32: return read(&ICsvChannels::ReadInt32s);
      case HostDataType::Int64: return read(&ICsvChannels::ReadInt64s);
      case HostDataType::Float32: return read(&ICsvChannels::ReadFloats);
      case HostDataType::Float64: return read(&ICsvChannels::ReadDoubles);
      case HostDataType::String: return read(&ICsvChannels::ReadStrings);
      case HostDataType::Time:
        return ReadTimestamps(start, count, got, static_cast<Timestamp*>(out));
      default: throw cErrCodeVu::NotSupported;
    }
  });
}

void ToFileChannelData::ReadTimestamps(uint64_t start, uint64_t count, uint64_t& got,
                                       Timestamp* out) const {
  CoTaskVector<qo::util::conv::TimeRecord> records;
  got = ReadInPieces(*columns_, start, count, kTimesPerPiece, [&](uint64_t first, uint64_t rows) {
    columns_->ReadTimesIntoVector(column_, first, rows, records);
    Timestamp* time = out + (first - start);
    for (const auto& [year, month, day, hour, minute, second, fraction] : records) {
      time->SetDateTime(year, month, day, hour, minute, second, 0.0);
      time++->SetFraction(fraction);
    }
    return uint64_t{records.Size()};
  });
}

void ToFileChannelData::ReadFlagsRaw(uint64_t start, uint64_t count, uint64_t& got,
                                     int16_t* out) const {
  CoTaskVector<file::CsvStatus> statuses;
  got = ReportingFileFailure([&] {
    return ReadInPieces(
        *columns_, start, count, kStatusesPerPiece, [&](uint64_t first, uint64_t rows) {
          columns_->ReadStatuses(column_, fileType_, first, rows, statuses);
          std::ranges::transform(statuses, out + (first - start), [](file::CsvStatus status) {
            return status == file::CsvStatus::Value ? rvl_1_0::kFlagValid : rvl_1_0::kFlagNoValue;
          });
          return uint64_t{statuses.Size()};
        });
  });
}
