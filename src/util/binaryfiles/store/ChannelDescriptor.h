#pragma once

#include <cstdint>

#include "qo/kbl/StringBase.h"
#include "util/binaryfiles/FileDataType.h"
#include "util/binaryfiles/store/ByteOrder.h"

namespace qo::util::file::bin {

// A store holds the types of a fixed size: numbers and times.
bool IsStorable(FileDataType type) noexcept;
// The bytes of one value. Throws tStatus::UnknownType for a type that is not storable.
uint64_t GetDataTypeSize(FileDataType type);

// Where the values of one channel lie in its file.
//
// Those of a contiguous channel follow each other from fileOffset on. In block mode they are
// interleaved with other data: from fileOffset + intraBlockOffset on there is a run of
// valuesPerBlock values every blockStride bytes.
struct ChannelDescriptor {
  ChannelDescriptor(const kbl::String& path, FileDataType type, uint64_t valueCount,
                    uint64_t offsetInBlock, uint64_t offsetInFile, uint64_t stride,
                    ByteOrder order);

  // Forgets the file and the place in it; keeps intraBlockOffset, the type and the byte order.
  void Reset() noexcept;
  // The capacity becomes the count.
  void SetLayout(uint64_t valueCount, uint64_t offsetInFile, uint64_t stride) noexcept;
  void Swap(ChannelDescriptor& other) noexcept;

  // A stride of one value leaves no room between the values, and so is not block mode.
  bool IsBlockMode() const;
  // The size of so many values, and the position of one in a contiguous channel. Neither wraps.
  uint64_t BytesOf(uint64_t values) const;
  uint64_t PositionOf(uint64_t index) const;

  uint64_t count;
  uint64_t capacity;  // the values for which room is reserved; at least count
  uint64_t intraBlockOffset;
  uint64_t fileOffset;
  uint64_t blockStride;  // 0 for a contiguous channel
  uint64_t valuesPerBlock = 1;
  kbl::String fileName;
  FileDataType dataType;
  ByteOrder byteOrder;
  bool fixedSize = true;  // false: the size is not count but follows from the size of the file
};

}  // namespace qo::util::file::bin
