#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "plugin/csv/CsvFile.h"
#include "plugin/csv/RowWriter.h"
#include "plugin/csv/ToChannelData.h"
#include "plugins/util/rvl_1_0_plugin/data/IGroupData.h"

// Owns a channel of the file: a ToChannelData, or a ToFileChannelData in a read-only group.
using FileChannelPtr = std::unique_ptr<rvl_1_0::IChannelData>;

// One block of rows of a CSV file, with a channel for each column.
class ToGroupData final : public WithoutProperties<rvl_1_0::IGroupData> {
 public:
  // What the groups of one file share. It outlives them.
  struct Shared {
    const CsvSettings& settings;
    CsvFile file;
    TableSyntax syntax;                       // as it was when the file was opened
    const ToGroupData* lastInFile = nullptr;  // whose rows end the file
  };

  // The group of the rows that the file has from `dataStart` on; they are counted on first use.
  ToGroupData(Shared& shared, const qo::kbl::String& name, uint64_t dataStart);
  // A new group, whose number of rows is known.
  ToGroupData(Shared& shared, const qo::kbl::String& name, uint64_t dataStart, uint64_t rowCount);
  ~ToGroupData() override { DeleteChannels(); }

  qo::kbl::String GetName() const override { return name_; }
  // Null once the group has rows or a line of names in the file. A name that the header line could
  // not hold throws InvalidState at once, while the host can still choose another.
  rvl_1_0::IChannelData* AddChannel(const qo::kbl::String& name, HostDataType dataType,
                                    uint32_t& index) override;
  uint32_t GetChannelCount() const override { return static_cast<uint32_t>(channels_.size()); }
  rvl_1_0::IChannelData* GetChannel(uint32_t index) override { return &ChannelAt(index); }
  const rvl_1_0::IChannelData* GetChannelConst(uint32_t index) const override {
    return &ChannelAt(index);
  }

  // Appends a channel and returns its index. Bytes are kept as Int16 and 64-bit integers as
  // Float64; a type that no column can hold throws TypeMismatch.
  uint32_t CreateChannelOfType(const qo::kbl::String& name, HostDataType dataType);

  uint32_t GetWrittenRowCount() const;
  uint32_t GetMaxValueCount() const;

  // Appends the pending rows to the file, after a line of names if they are the group's first. If
  // this throws, the file is as it was and the rows are still pending. InvalidState stands for a
  // failure of the file, a cell that RowWriter refuses, or another group's rows after ours.
  //
  // Should a failed append leave part of itself because cutting it off failed as well, that is
  // tried again first, also when nothing is pending.
  void Flush();

  // A record of at most one value of a type that columns have.
  static void WriteCell(RowWriter& out, const TypedValues& value);

 private:
  uint32_t CreateChannelObject(const qo::kbl::String& name, FileDataType fileType);
  // Before the column reader that they share is let go.
  void DeleteChannels() noexcept { channels_.clear(); }
  rvl_1_0::IChannelData& ChannelAt(uint32_t index) const;

  RowWriter NewWriter(RowWriter::Lines lines) const;
  bool NeedsHeader() const;
  void WriteHeader(RowWriter& out) const;
  void WritePendingRows(RowWriter& out, uint32_t rows) const;
  void AppendRows(uint32_t written, uint32_t total);

  Shared& shared_;
  const qo::kbl::String name_;
  const bool readOnly_ = shared_.settings.IsReadOnly();
  const bool hasHeaderInFile_;
  const file::CsvChannelsPtr columns_;
  std::vector<FileChannelPtr> channels_;
};
