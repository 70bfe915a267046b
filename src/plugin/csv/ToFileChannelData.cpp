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
  got = 0;
  do {
    columns_->ReadTimesIntoVector(column_, start + got, std::min(count - got, kTimesPerPiece),
                                  records);
    for (const auto& [year, month, day, hour, minute, second, fraction] : records) {
      Timestamp& time = out[got++];
      time.SetDateTime(year, month, day, hour, minute, second, 0.0);
      time.SetFraction(fraction);
    }
  } while (got < count && records.Size() == kTimesPerPiece &&
           start + got < columns_->GetLineCount());
}

void ToFileChannelData::ReadFlagsRaw(uint64_t start, uint64_t count, uint64_t& got,
                                     int16_t* out) const {
  CoTaskVector<file::CsvStatus> statuses;
  got = 0;
  ReportingFileFailure([&] {
    do {
      const uint64_t piece = std::min(count - got, kStatusesPerPiece);
      columns_->ReadStatuses(column_, fileType_, start + got, piece, statuses);
      std::ranges::transform(statuses, out + got, [](file::CsvStatus status) {
        return status == file::CsvStatus::Value ? rvl_1_0::kFlagValid : rvl_1_0::kFlagNoValue;
      });
      got += statuses.Size();
    } while (got < count && statuses.Size() == kStatusesPerPiece &&
             start + got < columns_->GetLineCount());
  });
}
