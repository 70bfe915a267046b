#pragma once

#include <cstdint>

#include "common/CountedPtr.h"
#include "qo/kbl/StringBase.h"
#include "util/binaryfiles/IFileIO.h"
#include "util/binaryfiles/store/IChannel.h"

namespace qo::util::file::bin {

struct FileStatistics {
  uint32_t unusedBlockCount = 0;
  uint32_t pendingBlockModeChannels = 0;  // removed, but their room is still reserved
  uint64_t minUnusedSize = 0;
  uint64_t maxUnusedSize = 0;
  uint64_t averageUnusedSize = 0;

  // How room was found since the last ResetStatistics. An attempt that fails counts too.
  uint64_t placedInUnused = 0;
  uint64_t grownIntoUnused = 0;
  uint64_t grownAtEnd = 0;
  uint64_t movedToEnd = 0;
  uint64_t gapsFound = 0;  // by RebuildUnusedBlocks
};

// A store: arrays of values, the channels, in one binary file.
//
// The file holds nothing but values and gaps. Where a channel lies is known only in memory, so the
// channels of an existing file must be described with AddChannel. The channels returned belong to
// the store and live as long as it does.
//
// Failures throw Exception, or std::bad_alloc; whatever writes throws tStatus::WriteRefused in a
// read-only store. The last Release closes the file, leaves it on the disk and never throws.
class IFile {
 public:
  // The descriptor must name this file. That the place is free is for the caller to know.
  virtual IChannel* AddChannel(const ChannelDescriptor& descriptor) = 0;
  virtual IChannel* CreateChannel(FileDataType dataType, uint64_t count, const void* data,
                                  ByteOrder byteOrder) = 0;
  virtual IChannel* CreateEmptyChannel(FileDataType dataType, ByteOrder byteOrder) = 0;
  // A new channel that begins with the values of `source`, a contiguous channel of this store. A
  // null one throws tStatus::InvalidState.
  virtual IChannel* CopyChannelToEnd(IChannel* source, uint64_t newCount) = 0;
  virtual IChannel* DuplicateChannel(IChannel* source) = 0;

  // If more than the threshold is unused, replaces the file by one that holds just the values of
  // the channels, which is written next to it as "~<name>". No failure loses a value or leaves
  // that copy behind.
  virtual void Compact(uint16_t thresholdPercent) = 0;

  virtual const kbl::String& GetFileName() const = 0;
  virtual void Flush() = 0;
  // The share of the data size that holds no values: 0 and 100 only if exactly so. Negative, read
  // as a signed number, if the channels claim more than there is.
  virtual uint16_t GetUnusedPercent() const = 0;
  virtual bool IsDataTypeSupported(FileDataType dataType) const = 0;
  virtual bool IsReadOnly() const = 0;
  // Where the data ends, in bytes.
  virtual uint64_t GetDataSize() const = 0;

  virtual uint32_t Release() = 0;
  virtual uint32_t AddRef() = 0;

  // A growing channel reserves room for its count times this factor, which is at least 1. An
  // adaptive factor changes with every call, cycling from 0.8 to 1.45 times the one that was set.
  virtual double GetGrowFactor() = 0;
  virtual void SetGrowFactor(double factor, bool adaptive) = 0;

  virtual void ResetStatistics() = 0;
  virtual void GetStatistics(FileStatistics* statistics) const = 0;
  // Makes every byte that holds no value available again, the reserves of the channels included.
  virtual void RebuildUnusedBlocks() = 0;

 protected:
  ~IFile() = default;
};

using IFilePtr = CountedPtr<IFile>;

// An open store without channels. The caller owns the one reference.
IFile* CreateBinaryFile(const kbl::String& path, ByteOrder defaultByteOrder, OpenMode openMode,
                        bool readOnly);
// The same on a handle, to which the store adds a reference.
IFile* CreateBinaryFileOnIO(IFileIO* file, ByteOrder defaultByteOrder, bool readOnly);

}  // namespace qo::util::file::bin
