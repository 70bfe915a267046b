#pragma once

#include <cstdint>

#include "plugin/csv/FileLibrary.h"
#include "plugin/csv/WithoutProperties.h"
#include "plugins/util/rvl_1_0_plugin/data/IChannelDataEx.h"

// The rows that one column has in the file. It keeps no values, and ignores writes.
//
// A cell without a value has the flag kFlagNoValue and reads as 0, as the empty text, or as the
// time 0000-01-01. A failure of the file throws cErrCodeVu::InvalidState.
class ToFileChannelData final : public WithoutProperties<IChannelDataEx> {
 public:
  // Adds a reference to the column reader, which must not be null.
  ToFileChannelData(const qo::kbl::String& name, FileDataType fileType, file::ICsvChannels* columns,
                    uint64_t column);

  qo::kbl::String GetName() const override { return name_; }
  uint32_t GetValueCount() const override;
  bool IsImplicitLinear() const override { return false; }
  HostDataType GetDataType() const override { return MapFileTypeToDataType(fileType_); }
  void GetValues(int32_t start, int32_t count, TypedValues& out) const override;
  uint32_t GetFlagCount() const override { return GetValueCount(); }
  void GetFlags(int32_t start, int32_t count, TypedValues& out) const override;
  void SetValues(int32_t, int32_t, const TypedValues&) override {}
  void SetFlags(int32_t, int32_t, const TypedValues&) override {}

  // Reads into an array of any type; throws NotSupported for one that no column has.
  void ReadTyped(uint64_t start, uint64_t count, HostDataType type, uint64_t& got, void* out) const;
  void ReadFlagsRaw(uint64_t start, uint64_t count, uint64_t& got, int16_t* out) const;

  void ReadStrings(uint64_t start, uint64_t count, uint64_t& got,
                   qo::kbl::String* out) const override {
    ReadTyped(start, count, HostDataType::String, got, out);
  }
  void ReadTimes(uint64_t start, uint64_t count, uint64_t& got, Timestamp* out) const override {
    ReadTyped(start, count, HostDataType::Time, got, out);
  }
  void ReadDoubles(uint64_t start, uint64_t count, uint64_t& got, double* out) const override {
    ReadTyped(start, count, HostDataType::Float64, got, out);
  }
  void ReadFloats(uint64_t start, uint64_t count, uint64_t& got, float* out) const override {
    ReadTyped(start, count, HostDataType::Float32, got, out);
  }
  void ReadInt64s(uint64_t start, uint64_t count, uint64_t& got, int64_t* out) const override {
    ReadTyped(start, count, HostDataType::Int64, got, out);
  }
  void ReadInt32s(uint64_t start, uint64_t count, uint64_t& got, int32_t* out) const override {
    ReadTyped(start, count, HostDataType::Int32, got, out);
  }
  void ReadInt16s(uint64_t start, uint64_t count, uint64_t& got, int16_t* out) const override {
    ReadTyped(start, count, HostDataType::Int16, got, out);
  }
  void ReadFlags(uint64_t start, uint64_t count, uint64_t& got, int16_t* out) const override {
    ReadFlagsRaw(start, count, got, out);
  }

 private:
  void ReadTimestamps(uint64_t start, uint64_t count, uint64_t& got, Timestamp* out) const;

  const qo::kbl::String name_;
  const FileDataType fileType_;
  const file::CsvChannelsPtr columns_;
  const uint64_t column_;
};
