/*
 * Keeps one table of a CSV file as channels over a shared column reader, and appends their pending
 * rows to the end of the file. Flush finds how many rows the longest channel has; AppendRows
 * composes the new ones in memory, writes them in one append, then empties the stores and tells
 * the reader its new row count. The groups of a file share a note of which one ends it, because
 * only that one can grow.
 */
#include "plugin/csv/ToGroupData.h"

#include <algorithm>

using Holdrix::cErrCodeVu;
using qo::kbl::String;
using rvl_1_0::IChannelData;

namespace {

// A row is written without its value if these bits of its flag are all clear.
constexpr int16_t kValidityBits = 0b111;

FileDataType ColumnTypeFor(HostDataType type) {
  switch (type) {
    case HostDataType::UInt8:
    case HostDataType::Int16: return FileDataType::Int16;
    case HostDataType::Int32: return FileDataType::Int32;
    case HostDataType::Float32: return FileDataType::Float32;
    // Doubles hold all integers exactly only up to 2^53, so 9007199254740993 becomes
    // 9007199254740992.
    case HostDataType::Int64:
    case HostDataType::Float64: return FileDataType::Float64;
    case HostDataType::Time: return FileDataType::Time;
    case HostDataType::String: return FileDataType::String;
    default: throw cErrCodeVu::TypeMismatch;
  }
}

// In a group that is not read-only, every channel is one.
ToChannelData& Writable(const FileChannelPtr& channel) {
  return static_cast<ToChannelData&>(*channel);
}

void WritePendingCell(RowWriter& out, const ChannelValueStore& pending, uint32_t row) {
  const std::span<const int16_t> flags = pending.Flags();
  pending.Visit([&](auto values) {
    if (row < flags.size() && row > values.size()) throw cErrCodeVu::OutOfRange;
    // A flag of 8 has the low three bits clear and empties the cell even where a value stands; a
    // row that was given no flag keeps its value.
    const bool isFlaggedOut = row < flags.size() && (flags[row] & kValidityBits) == 0;
    if (isFlaggedOut || row >= values.size()) return out.WriteEmpty();
    out.Write(values[row]);
  });
}

}  // namespace

ToGroupData::ToGroupData(Shared& shared, const String& name, uint64_t dataStart)
    : shared_(shared),
      name_(name),
      hasHeaderInFile_(shared.settings.GetStartRow() > 0),
      columns_(Adopt(file::CreateCsvChannels(dataStart, &shared.file.Reader()))) {
  // The rows found in the file are its last, so this group may be continued.
  shared_.lastInFile = this;
}

ToGroupData::ToGroupData(Shared& shared, const String& name, uint64_t dataStart, uint64_t rowCount)
    : shared_(shared),
      name_(name),
      hasHeaderInFile_(false),
      columns_(Adopt(file::CreateCsvChannels(dataStart, &shared.file.Reader(), rowCount))) {}

// Channels

IChannelData* ToGroupData::AddChannel(const String& name, HostDataType dataType, uint32_t& index) {
  if (hasHeaderInFile_ || GetWrittenRowCount() != 0) return nullptr;
  const FileDataType fileType = ColumnTypeFor(dataType);
  // The trial row is thrown away. It is composed before the channel is made, so a refused name
  // leaves the group as it was.
  if (!readOnly_ && NeedsHeader()) {
    ReportingFileFailure([&] {
      RowWriter trial = NewWriter(RowWriter::Lines::Header);
      trial.Write(name);
      trial.Write(int32_t{0});  // stands for the name that may follow
    });
  }
  index = CreateChannelObject(name, fileType);
  return GetChannel(index);
}

uint32_t ToGroupData::CreateChannelOfType(const String& name, HostDataType dataType) {
  return CreateChannelObject(name, ColumnTypeFor(dataType));
}

uint32_t ToGroupData::CreateChannelObject(const String& name, FileDataType fileType) {
  // The index is also the column number given to the reader, so channels must be made in the order
  // of the columns.
  const uint32_t index = GetChannelCount();
  Holdrix::ReportingShortage([&] {
    if (readOnly_) {
      channels_.push_back(
          std::make_unique<ToFileChannelData>(name, fileType, columns_.Get(), index));
    } else {
      channels_.push_back(std::make_unique<ToChannelData>(name, fileType, columns_.Get(), index));
    }
  });
  return index;
}

IChannelData& ToGroupData::ChannelAt(uint32_t index) const {
  if (index >= GetChannelCount()) throw cErrCodeVu::OutOfRange;
  return *channels_[index];
}

uint32_t ToGroupData::GetWrittenRowCount() const {
  return ReportingFileFailure([&] { return static_cast<uint32_t>(columns_->GetLineCount()); });
}

uint32_t ToGroupData::GetMaxValueCount() const {
  uint32_t count = 0;
  for (const auto& channel : channels_) count = std::max(count, channel->GetValueCount());
  return count;
}

// The flush

void ToGroupData::Flush() {
  if (readOnly_) return;
  ReportingFileFailure([&] { shared_.file.CutOffFailedAppend(); });
  // This also fixes the number of our rows before a later group appends its own.
  const uint32_t written = GetWrittenRowCount();
  // With 10 rows written and channels that hold 3 and 5 pending ones, the total is 15, and the
  // shorter channel gets 2 empty cells.
  const uint32_t total = GetMaxValueCount();
  if (total > written) ReportingFileFailure([&] { AppendRows(written, total); });
}

void ToGroupData::AppendRows(uint32_t written, uint32_t total) {
  const bool continues = written > 0;
  // Rows can only go at the end of the file, so a group that already has lines there must still be
  // the last one.
  if ((continues || hasHeaderInFile_) && shared_.lastInFile != this) throw cErrCodeVu::InvalidState;

  // All text is composed before the file is touched.
  RowWriter lead = NewWriter(RowWriter::Lines::Header);
  // The last row was left without a line end, so a continued group starts with one.
  if (continues || shared_.file.EndsWithinLine()) lead.NewLine();
  if (!continues && NeedsHeader()) WriteHeader(lead);
  RowWriter rows = NewWriter(RowWriter::Lines::Data);
  WritePendingRows(rows, total - written);

  uint64_t leadSize = 0;
  const uint64_t leadStart = shared_.file.Append([&](file::IFileIO* file) {
    leadSize = lead.WriteTo(file);
    rows.WriteTo(file);
  });

  // Nothing can fail from here on.
  shared_.lastInFile = this;
  for (const auto& channel : channels_) Writable(channel).ClearPendingValues();
  // If the append began at byte 100 and the lead took 12, the data starts at 112. The stores must
  // be emptied along with this, as a channel counts file rows plus pending rows.
  columns_->Reset(continues ? columns_->GetStartPosition() : leadStart + leadSize, total);
}

RowWriter ToGroupData::NewWriter(RowWriter::Lines lines) const {
  return {shared_.file.Reader(), shared_.syntax, lines};
}

bool ToGroupData::NeedsHeader() const {
  const CsvSettings& settings = shared_.settings;
  // This can stay true after the group has written its own header; AppendRows therefore asks only
  // while the group has no rows in the file.
  return !hasHeaderInFile_ && (settings.GetEffectiveChannelNames() || settings.IsMultiHeader());
}

void ToGroupData::WriteHeader(RowWriter& out) const {
  for (const auto& channel : channels_) out.Write(channel->GetName());
  out.EndRow();
  out.NewLine();
}

// The last row gets no line end.
void ToGroupData::WritePendingRows(RowWriter& out, uint32_t rows) const {
  for (uint32_t row = 0; row < rows; ++row) {
    if (row > 0) out.NewLine();
    for (const auto& channel : channels_) WritePendingCell(out, Writable(channel).Pending(), row);
    out.EndRow();
  }
}

void ToGroupData::WriteCell(RowWriter& out, const TypedValues& value) {
  if (value.GetCount() <= 0) return out.WriteEmpty();
  if (value.GetCount() > 1) throw cErrCodeVu::OutOfRange;
  // The temporary store has no flags, so the value is written just like an unflagged pending one.
  ChannelValueStore cell(value.GetType());
  cell.WriteValues(0, value, 0, 1);
  WritePendingCell(out, cell, 0);
}
