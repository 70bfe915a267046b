#pragma once

#include <cstdint>
#include <optional>

#include "plugin/csv/ChannelValueStore.h"
#include "plugin/csv/ToFileChannelData.h"

// A column that can be extended: its rows in the file, followed by the pending ones.
//
// Rows in the file are never rewritten, and the part of a write that falls on them is dropped. A
// write takes no more than its record holds, and nothing for a count of 0 or less; one that would
// leave a gap throws OutOfRange.
class ToChannelData final : public WithoutProperties<rvl_1_0::IChannelData> {
 public:
  ToChannelData(const qo::kbl::String& name, FileDataType fileType, file::ICsvChannels* columns,
                uint64_t column)
      : store_(MapFileTypeToDataType(fileType)), inFile_(name, fileType, columns, column) {}

  qo::kbl::String GetName() const override { return inFile_.GetName(); }
  uint32_t GetValueCount() const override { return GetFileValueCount() + store_.GetCount(); }
  bool IsImplicitLinear() const override { return false; }
  HostDataType GetDataType() const override { return store_.GetType(); }
  void GetValues(int32_t start, int32_t count, TypedValues& out) const override;
  uint32_t GetFlagCount() const override { return GetFileValueCount() + store_.GetFlagCount(); }
  // Throws OutOfRange if the first pending row asked for has been given no flag.
  void GetFlags(int32_t start, int32_t count, TypedValues& out) const override;
  void SetValues(int32_t start, int32_t count, const TypedValues& values) override;
  void SetFlags(int32_t start, int32_t count, const TypedValues& flags) override;

  uint32_t GetFileValueCount() const { return inFile_.GetValueCount(); }
  const ChannelValueStore& Pending() const noexcept { return store_; }
  void ClearPendingValues() { store_.Clear(); }

 private:
  // The part of a write that lies beyond the file.
  struct PendingPart {
    uint64_t storeStart;
    uint32_t first;  // in the record
    uint32_t count;
  };

  std::optional<PendingPart> PendingPartOf(int32_t start, int32_t count,
                                           const TypedValues& record) const;
  void ReadValuesSplit(uint64_t start, uint64_t count, uint64_t& got, void* out) const;
  void ReadFlagsSplit(uint64_t start, uint64_t count, uint64_t& got, int16_t* out) const;

  ChannelValueStore store_;
  ToFileChannelData inFile_;
};
