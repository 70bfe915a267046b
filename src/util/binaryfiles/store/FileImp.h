#pragma once

#include <cstdint>
#include <list>

#include "common/CountedPtr.h"
#include "common/RefCounted.h"
#include "util/binaryfiles/store/ChannelImp.h"
#include "util/binaryfiles/store/FileBase.h"
#include "util/binaryfiles/store/IFile.h"
#include "util/binaryfiles/store/UnusedBlockManager.h"

namespace qo::util::file::bin {

// The store: owns the file and the channels, and decides where their values go.
//
// No byte is ever both in the free list and in the room of a channel. A byte may be in neither, as
// after a failure; it is then idle until the free list is rebuilt or the file compacted.
class FileImp final : public RefCounted<IFile> {
 public:
  using ChannelPtr = CountedPtr<ChannelImp>;

  FileImp(FileIOPtr file, ByteOrder defaultByteOrder, bool readOnly);

  IChannel* AddChannel(const ChannelDescriptor& descriptor) override;
  IChannel* CreateChannel(FileDataType dataType, uint64_t count, const void* data,
                          ByteOrder byteOrder) override;
  IChannel* CreateEmptyChannel(FileDataType dataType, ByteOrder byteOrder) override;
  IChannel* CopyChannelToEnd(IChannel* source, uint64_t newCount) override;
  IChannel* DuplicateChannel(IChannel* source) override;
  void Compact(uint16_t thresholdPercent) override;
  const kbl::String& GetFileName() const override { return base_.GetFileName(); }
  void Flush() override;
  uint16_t GetUnusedPercent() const override;
  bool IsDataTypeSupported(FileDataType dataType) const override { return IsStorable(dataType); }
  bool IsReadOnly() const override { return base_.IsReadOnly(); }
  uint64_t GetDataSize() const override { return base_.GetEndOfData(); }
  double GetGrowFactor() override;
  void SetGrowFactor(double factor, bool adaptive) override;
  void ResetStatistics() override { counters_ = {}; }
  void GetStatistics(FileStatistics* statistics) const override;
  void RebuildUnusedBlocks() override;

  // For the channels.
  ByteOrder GetDefaultByteOrder() const noexcept { return defaultByteOrder_; }
  void ReadAt(uint64_t position, uint64_t size, void* buffer);
  void ReadBlockValues(const ChannelDescriptor& descriptor, uint64_t start, uint64_t count,
                       void* buffer);
  void WriteAt(uint64_t position, uint64_t size, const void* data);
  void FillRange(uint64_t position, uint64_t size, uint8_t value);
  // Writes into the first free block that is large enough, or else at the end. Returns where.
  uint64_t PlaceNewData(uint64_t size, const void* data);
  void ReleaseRange(uint64_t offset, uint64_t size);

  // The three ways to grow, from the cheapest to the one that always finds room. If one answers
  // false or throws, the channel is as it was.
  bool GrowInPlace(ChannelImp& channel, uint64_t newCount);
  bool MoveToUnusedBlock(ChannelImp& channel, uint64_t newCount);
  void MoveToEnd(ChannelImp& channel, uint64_t newCount);

  // Marks a live channel as deleted and frees its room. One in block mode shares its blocks with
  // others, so it keeps them until the file is packed.
  void RemoveChannel(ChannelImp& channel);
  // The reference by which the store owns one of its channels.
  ChannelPtr& EntryOf(const ChannelImp& channel);

  // Packs the channels to the start of the file, without a copy of it and without shortening it.
  // Throws tStatus::BadPosition at a channel whose new place would overlap its old one. Every value
  // stays readable after a failure.
  void Relayout();

  const UnusedBlockManager& GetFreeList() const noexcept { return freeList_; }

 private:
  // A list, so that sorting it and passing a channel on to another cannot fail.
  using Channels = std::list<ChannelPtr>;

  static constexpr double kFirstMultiplier = 0.8;

  ~FileImp() override;

  void CheckWritable() const;
  static void CheckContiguous(const ChannelDescriptor& descriptor);
  template <typename... Arguments>
  IChannel* NewChannel(const char16_t* shortageMessage, const Arguments&... arguments);

  uint64_t WantedCapacity(const ChannelDescriptor& descriptor, uint64_t newCount);
  void CopyChannelData(uint64_t destination, const IChannel& channel);
  uint64_t AppendCopy(const IChannel& channel, uint64_t capacity);
  void FinishMove(ChannelImp& channel, uint64_t offset, uint64_t count, uint64_t capacity);

  // Packing; in FileImpCompaction.cpp.
  static void SortByOffset(Channels& channels) noexcept;
  void PrepareToPack();
  kbl::String MakeTempFileName() const;
  void ReplaceByPackedCopy();
  void PlaceChannelAt(ChannelImp& channel, uint64_t offset);
  void RetirePendingChannels() noexcept;

  FileBase base_;
  const ByteOrder defaultByteOrder_;
  Channels live_;
  Channels pending_;  // removed block-mode channels
  Channels deleted_;
  UnusedBlockManager freeList_;
  FileStatistics counters_;  // GetStatistics adds the other figures

  double growFactor_ = 1.0;
  double adaptiveMultiplier_ = kFirstMultiplier;
  bool adaptive_ = false;
};

}  // namespace qo::util::file::bin
