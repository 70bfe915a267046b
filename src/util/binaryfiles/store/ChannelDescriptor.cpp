#include "util/binaryfiles/store/ChannelDescriptor.h"

#include <utility>

#include "util/binaryfiles/Exception.h"
#include "util/binaryfiles/store/Ranges.h"

namespace qo::util::file::bin {
namespace {

uint64_t SizeOrZero(FileDataType type) noexcept {
  switch (type) {
    case FileDataType::Int8:
    case FileDataType::UInt8: return 1;
    case FileDataType::Int16:
    case FileDataType::UInt16: return 2;
    case FileDataType::Int32:
    case FileDataType::UInt32:
    case FileDataType::Float32: return 4;
    case FileDataType::Int64:
    case FileDataType::UInt64:
    case FileDataType::Float64: return 8;
    case FileDataType::Time: return 16;
    default: return 0;
  }
}

}  // namespace

bool IsStorable(FileDataType type) noexcept { return SizeOrZero(type) != 0; }

uint64_t GetDataTypeSize(FileDataType type) {
  if (const uint64_t size = SizeOrZero(type)) return size;
  throw Exception(tStatus::UnknownType, u"Data type unknown at this method!");
}

ChannelDescriptor::ChannelDescriptor(const kbl::String& path, FileDataType type,
                                     uint64_t valueCount, uint64_t offsetInBlock,
                                     uint64_t offsetInFile, uint64_t stride, ByteOrder order)
    : count(valueCount),
      capacity(valueCount),
      intraBlockOffset(offsetInBlock),
      fileOffset(offsetInFile),
      blockStride(stride),
      fileName(path),
      dataType(type),
      byteOrder(order) {}

void ChannelDescriptor::Reset() noexcept {
  fileName.Erase(0);  // needs no memory
  SetLayout(0, 0, 0);
  valuesPerBlock = 1;
  fixedSize = true;
}

void ChannelDescriptor::SetLayout(uint64_t valueCount, uint64_t offsetInFile,
                                  uint64_t stride) noexcept {
  count = capacity = valueCount;
  fileOffset = offsetInFile;
  blockStride = stride;
}

void ChannelDescriptor::Swap(ChannelDescriptor& other) noexcept {
  std::swap(count, other.count);
  std::swap(capacity, other.capacity);
  std::swap(intraBlockOffset, other.intraBlockOffset);
  std::swap(fileOffset, other.fileOffset);
  std::swap(blockStride, other.blockStride);
  std::swap(valuesPerBlock, other.valuesPerBlock);
  fileName.Swap(other.fileName);
  std::swap(dataType, other.dataType);
  std::swap(byteOrder, other.byteOrder);
  std::swap(fixedSize, other.fixedSize);
}

bool ChannelDescriptor::IsBlockMode() const {
  return blockStride != 0 && blockStride != GetDataTypeSize(dataType);
}

uint64_t ChannelDescriptor::BytesOf(uint64_t values) const {
  return values == 0 ? 0 : CheckedProduct(values, GetDataTypeSize(dataType));
}

uint64_t ChannelDescriptor::PositionOf(uint64_t index) const {
  return EndOf(fileOffset, BytesOf(index));
}

}  // namespace qo::util::file::bin
