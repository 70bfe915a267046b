#pragma once

#include <cstdint>

#include "common/RefCounted.h"
#include "util/binaryfiles/store/IChannel.h"

namespace qo::util::file::bin {

class FileImp;

// A channel checks requests and keeps its descriptor. Finding room is the business of its store.
class ChannelImp final : public RefCounted<IChannel> {
 public:
  // The capacity becomes the count, and values without room between them become contiguous.
  ChannelImp(FileImp* file, const ChannelDescriptor& descriptor);
  // An empty channel.
  ChannelImp(FileImp* file, FileDataType dataType, ByteOrder byteOrder);

  void Resize(uint64_t newCount) override;
  uint64_t GetSize() const override;
  bool IsDeleted() const override { return deleted_; }
  void Delete() override;
  void Read(FileDataType dataType, uint64_t start, uint64_t count, uint64_t* read,
            void* buffer) override;
  void Write(FileDataType dataType, uint64_t start, uint64_t count, const void* data) override;
  IFile* GetFile() const override;
  const ChannelDescriptor* GetDescriptor() const override { return &descriptor_; }
  void Fill(uint8_t value) override;
  void Swap(IChannel* other) override;

  // For the store. The two setters fail only if CheckWritable does.
  void CheckWritable() const;
  void SetFileOffset(uint64_t offset);
  void SetCountAndCapacity(uint64_t count, uint64_t capacity);
  void ResetDescriptor() noexcept { descriptor_.Reset(); }
  void MarkDeleted() noexcept { deleted_ = true; }
  void ForgetFile() noexcept { file_ = nullptr; }

 private:
  FileImp& File() const;
  void CheckChangeable() const;
  void Grow(uint64_t newCount);
  void Shrink(uint64_t newCount);

  ChannelDescriptor descriptor_;
  FileImp* file_;  // not counted, for it owns this channel; null once it is gone
  bool deleted_ = false;
};

}  // namespace qo::util::file::bin
