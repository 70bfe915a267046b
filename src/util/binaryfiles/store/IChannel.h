#pragma once

#include <cstdint>

#include "util/binaryfiles/store/ChannelDescriptor.h"

namespace qo::util::file::bin {

class IFile;

// One array of values of one type in a store.
//
// The store owns its channels, deleted ones included, until it is destroyed. A reference of one's
// own keeps the object alive beyond that, but whatever needs the store then throws.
//
// Only a contiguous channel of a fixed size in a writable store can be changed; any other throws
// tStatus::WriteRefused. No value is ever converted: the type given must be the channel's. A count
// or position too large to compute with throws tStatus::BadRange.
class IChannel {
 public:
  // New values are undefined. Growing may move the channel within the file.
  virtual void Resize(uint64_t newCount) = 0;
  virtual uint64_t GetSize() const = 0;
  virtual bool IsDeleted() const = 0;
  // Gives the room back. The channel is empty from then on, and Resize, Write and Delete throw.
  virtual void Delete() = 0;
  // Reads as many of the values as exist. After a failure `*read` is 0.
  virtual void Read(FileDataType dataType, uint64_t start, uint64_t count, uint64_t* read,
                    void* buffer) = 0;
  // Grows the channel as needed; an empty one must be written from 0. After a failure the channel
  // may have grown, and the values in the range are undefined.
  virtual void Write(FileDataType dataType, uint64_t start, uint64_t count, const void* data) = 0;
  // Null once the store is gone. No reference is added.
  virtual IFile* GetFile() const = 0;
  // Lives as long as the channel and changes with it.
  virtual const ChannelDescriptor* GetDescriptor() const = 0;
  // Sets every byte of the reserved room.
  virtual void Fill(uint8_t value) = 0;
  // Each object becomes what the other was: its values, whether it is deleted, and its store.
  virtual void Swap(IChannel* other) = 0;

  virtual uint32_t Release() = 0;
  virtual uint32_t AddRef() = 0;

 protected:
  ~IChannel() = default;
};

}  // namespace qo::util::file::bin
