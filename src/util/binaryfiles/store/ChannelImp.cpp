#include "util/binaryfiles/store/ChannelImp.h"

#include <algorithm>
#include <utility>

#include "util/binaryfiles/Exception.h"
#include "util/binaryfiles/store/FileImp.h"
#include "util/binaryfiles/store/Ranges.h"

namespace qo::util::file::bin {

ChannelImp::ChannelImp(FileImp* file, const ChannelDescriptor& descriptor)
    : descriptor_(descriptor), file_(file) {
  descriptor_.capacity = descriptor.count;
  if (descriptor.byteOrder == ByteOrder::Default) {
    descriptor_.byteOrder = file->GetDefaultByteOrder();
  }
  if (descriptor.count != 0 && descriptor.blockStride == GetDataTypeSize(descriptor.dataType)) {
    descriptor_.fileOffset = EndOf(descriptor.fileOffset, descriptor.intraBlockOffset);
    descriptor_.intraBlockOffset = 0;
    descriptor_.blockStride = 0;
  }
}

ChannelImp::ChannelImp(FileImp* file, FileDataType dataType, ByteOrder byteOrder)
    : ChannelImp(file, ChannelDescriptor(file->GetFileName(), dataType, 0, 0, 0, 0, byteOrder)) {
  GetDataTypeSize(dataType);  // refuses a type that cannot be stored
}

void ChannelImp::Resize(uint64_t newCount) {
  CheckChangeable();
  if (newCount > descriptor_.count) {
    Grow(newCount);
  } else if (newCount < descriptor_.count) {
    Shrink(newCount);
  }
}

void ChannelImp::Grow(uint64_t newCount) {
  FileImp& file = File();
  if (file.GrowInPlace(*this, newCount) || file.MoveToUnusedBlock(*this, newCount)) return;
  file.MoveToEnd(*this, newCount);
}

// The reserve behind the old count is nobody's until the free list is rebuilt.
void ChannelImp::Shrink(uint64_t newCount) {
  File().ReleaseRange(descriptor_.PositionOf(newCount),
                      descriptor_.BytesOf(descriptor_.count - newCount));
  descriptor_.count = descriptor_.capacity = newCount;
}

uint64_t ChannelImp::GetSize() const {
  if (descriptor_.fixedSize) return descriptor_.count;
  if (descriptor_.blockStride == 0) return 0;
  const uint64_t dataSize = File().GetDataSize();
  const uint64_t bytes = dataSize - std::min(dataSize, descriptor_.intraBlockOffset);
  return CheckedProduct(bytes / descriptor_.blockStride, descriptor_.valuesPerBlock);
}

void ChannelImp::Delete() {
  CheckChangeable();
  File().RemoveChannel(*this);
}

void ChannelImp::Read(FileDataType dataType, uint64_t start, uint64_t count, uint64_t* read,
                      void* buffer) {
  *read = 0;
  if (dataType != descriptor_.dataType) {
    throw Exception(tStatus::TypeMismatch, u"Invalid datatype! No automatical conversion is done!");
  }
  const uint64_t end = std::min(CheckedSum(start, count), GetSize());
  if (start >= end) return;

  const uint64_t values = end - start;
  if (descriptor_.blockStride == 0) {
    const uint64_t position = descriptor_.PositionOf(start);
    File().ReadAt(position, descriptor_.PositionOf(end) - position, buffer);
  } else {
    File().ReadBlockValues(descriptor_, start, values, buffer);
  }
  if (descriptor_.byteOrder == ByteOrder::Reversed) {
    SwapByteOrder(static_cast<uint8_t*>(buffer), values, GetDataTypeSize(dataType));
  }
  *read = values;
}

void ChannelImp::Write(FileDataType dataType, uint64_t start, uint64_t count, const void* data) {
  CheckChangeable();
  if (dataType != descriptor_.dataType) {
    throw Exception(tStatus::TypeMismatch, u"Value type differs");
  }
  if (descriptor_.count == 0) {
    if (start != 0) {
      throw Exception(tStatus::BadRange, u"Unable to create new channel with value offset != 0");
    }
    descriptor_.SetLayout(count, File().PlaceNewData(descriptor_.BytesOf(count), data), 0);
    return;
  }
  if (const uint64_t end = CheckedSum(start, count); end > descriptor_.count) Grow(end);
  File().WriteAt(descriptor_.PositionOf(start), descriptor_.BytesOf(count), data);
}

IFile* ChannelImp::GetFile() const { return file_; }

void ChannelImp::Fill(uint8_t value) {
  CheckWritable();
  File().FillRange(descriptor_.fileOffset, descriptor_.BytesOf(descriptor_.capacity), value);
}

void ChannelImp::Swap(IChannel* other) {
  CheckWritable();
  auto* partner = dynamic_cast<ChannelImp*>(other);
  if (!partner) {
    throw Exception(tStatus::WrongChannel,
                    u"Unable to swap this channels because of different types!");
  }
  // A store must go on listing whichever object describes its bytes, or it would give them away.
  std::swap(File().EntryOf(*this), partner->File().EntryOf(*partner));
  descriptor_.Swap(partner->descriptor_);
  std::swap(file_, partner->file_);
  std::swap(deleted_, partner->deleted_);
}

void ChannelImp::SetFileOffset(uint64_t offset) {
  CheckWritable();
  descriptor_.fileOffset = offset;
}

void ChannelImp::SetCountAndCapacity(uint64_t count, uint64_t capacity) {
  CheckWritable();
  descriptor_.count = count;
  descriptor_.capacity = capacity;
}

void ChannelImp::CheckWritable() const {
  if (!descriptor_.fixedSize) {
    throw Exception(tStatus::WriteRefused,
                    u"Write access is not implemented for channels that do not have a fixed size!");
  }
  if (descriptor_.blockStride != 0) {
    throw Exception(tStatus::WriteRefused,
                    u"Write access is not implemented for block mode channels!");
  }
  if (File().IsReadOnly()) {
    throw Exception(tStatus::WriteRefused, u"Try to write to protected file!");
  }
}

void ChannelImp::CheckChangeable() const {
  CheckWritable();
  if (deleted_) throw Exception(tStatus::Deleted, u"Has been deleted before");
}

FileImp& ChannelImp::File() const {
  if (!file_) throw Exception(tStatus::InvalidState, u"FileIO invalid!");
  return *file_;
}

}  // namespace qo::util::file::bin
