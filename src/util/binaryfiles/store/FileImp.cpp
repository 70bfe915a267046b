/*
 * Decides where the values of each channel lie: it adds, copies and removes channels, places new
 * data and finds room for growth. A channel sits in the live, pending or deleted list and passes
 * between them without being destroyed, so pointers handed out stay valid as long as the store.
 * Room leaves the free list when a block is taken or extended into, and returns when a channel
 * moves or is removed. Both kinds of move copy the bytes first and switch the descriptor last, so
 * a failed copy leaves the channel where it was.
 */
#include "util/binaryfiles/store/FileImp.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "util/binaryfiles/Exception.h"
#include "util/binaryfiles/store/BlockModeReader.h"
#include "util/binaryfiles/store/Ranges.h"

namespace qo::util::file::bin {
namespace {

constexpr double kMultiplierStep = 0.05;
constexpr double kMultiplierLimit = 1.5;
constexpr uint8_t kReserveFill = 0xFF;

const IChannel& SourceOf(const IChannel* channel) {
  if (!channel) throw Exception(tStatus::InvalidState, u"Channel invalid!");
  return *channel;
}

void CheckNotSmaller(const IChannel& channel, uint64_t newCount) {
  if (newCount < channel.GetSize()) {
    throw Exception(tStatus::BadRange, u"Size must be greater or equal to append a channel!");
  }
}

}  // namespace

IFile* CreateBinaryFile(const kbl::String& path, ByteOrder defaultByteOrder, OpenMode openMode,
                        bool readOnly) {
  // This local reference is dropped on return. The store holds its own, and if creating the store
  // throws, the handle is still released.
  const FileIOPtr file = Adopt(CreateFileIO(path, readOnly));
  file->Open(openMode);
  return CreateBinaryFileOnIO(file.Get(), defaultByteOrder, readOnly);
}

IFile* CreateBinaryFileOnIO(IFileIO* file, ByteOrder defaultByteOrder, bool readOnly) {
  if (!file) throw Exception(tStatus::InvalidState, u"FileIO invalid!");
  return ReportingShortage(u"Unable to create instance of qo::util::bin::File!", [&] {
    return new FileImp(FileIOPtr(file), defaultByteOrder, readOnly);
  });
}

FileImp::FileImp(FileIOPtr file, ByteOrder defaultByteOrder, bool readOnly)
    : base_(std::move(file), readOnly), defaultByteOrder_(defaultByteOrder) {}

FileImp::~FileImp() {
  // A caller's own reference can keep a channel alive beyond the store, a deleted one included, so
  // the uncounted back pointer is cleared in all three lists.
  for (const Channels* channels : {&live_, &pending_, &deleted_}) {
    for (const ChannelPtr& channel : *channels) channel->ForgetFile();
  }
}

void FileImp::CheckWritable() const {
  if (IsReadOnly()) {
    throw Exception(tStatus::WriteRefused, u"Tried to write to write protected file!");
  }
}

void FileImp::CheckContiguous(const ChannelDescriptor& descriptor) {
  if (descriptor.IsBlockMode()) {
    throw Exception(tStatus::InvalidState, u"This method is not implemented for block mode!");
  }
}

// Channels

template <typename... Arguments>
IChannel* FileImp::NewChannel(const char16_t* shortageMessage, const Arguments&... arguments) {
  return ReportingShortage(shortageMessage, [&] {
    // The list takes over the first reference to the new object. The pointer returned carries none
    // for the caller.
    return live_.emplace_back(Adopt(new ChannelImp(this, arguments...))).Get();
  });
}

IChannel* FileImp::AddChannel(const ChannelDescriptor& descriptor) {
  // Upper and lower case are not told apart here. A read-only store passes too, since describing a
  // channel writes nothing.
  if (descriptor.fileName.CompareNoCase(GetFileName()) != 0) {
    throw Exception(tStatus::WrongChannel, u"Channel does not belong to this file!");
  }
  return NewChannel(u"Insufficient memory!", descriptor);
}

IChannel* FileImp::CreateEmptyChannel(FileDataType dataType, ByteOrder byteOrder) {
  CheckWritable();
  return NewChannel(u"Insufficent memory", dataType, byteOrder);
}

IChannel* FileImp::CreateChannel(FileDataType dataType, uint64_t count, const void* data,
                                 ByteOrder byteOrder) {
  IChannel* channel = CreateEmptyChannel(dataType, byteOrder);
  channel->Write(dataType, 0, count, data);
  return channel;
}

IChannel* FileImp::CopyChannelToEnd(IChannel* source, uint64_t newCount) {
  CheckWritable();
  const IChannel& from = SourceOf(source);
  CheckNotSmaller(from, newCount);
  const ChannelDescriptor& original = *from.GetDescriptor();
  // The copy comes before the new channel, so a copy that fails adds none.
  const uint64_t offset = AppendCopy(from, WantedCapacity(original, newCount));
  return AddChannel({GetFileName(), original.dataType, newCount, 0, offset, 0, original.byteOrder});
}

IChannel* FileImp::DuplicateChannel(IChannel* source) {
  CheckWritable();
  // SourceOf rejects null here, before GetSize is called on the source.
  return CopyChannelToEnd(source, SourceOf(source).GetSize());
}

void FileImp::RemoveChannel(ChannelImp& channel) {
  CheckWritable();
  const auto entry = std::ranges::find(live_, &channel, &ChannelPtr::Get);
  // A channel that is no longer live was removed before, and there is nothing left to release.
  if (entry == live_.end()) return;

  const ChannelDescriptor& descriptor = *channel.GetDescriptor();
  if (descriptor.IsBlockMode()) {
    pending_.splice(pending_.end(), live_, entry);
  } else {
    // The release has to come before the reset, because the descriptor is a reference into the
    // channel and would have lost its offset and capacity. It is also the last step that can fail,
    // so after an exception the channel is still live.
    ReleaseRange(descriptor.fileOffset, descriptor.BytesOf(descriptor.capacity));
    channel.ResetDescriptor();
    deleted_.splice(deleted_.end(), live_, entry);
  }
  channel.MarkDeleted();
}

FileImp::ChannelPtr& FileImp::EntryOf(const ChannelImp& channel) {
  for (Channels* channels : {&live_, &pending_, &deleted_}) {
    const auto entry = std::ranges::find(*channels, &channel, &ChannelPtr::Get);
    // This is the list's own slot, not a copy: assigning to it changes which object the store
    // owns.
    if (entry != channels->end()) return *entry;
  }
  throw Exception(tStatus::WrongChannel, u"Channel does not belong to this file!");
}

// Bytes

void FileImp::ReadAt(uint64_t position, uint64_t size, void* buffer) {
  base_.ReadAt(position, size, buffer);
}

void FileImp::ReadBlockValues(const ChannelDescriptor& descriptor, uint64_t start, uint64_t count,
                              void* buffer) {
  ReadBlockModeValues(descriptor, base_.GetIO(), start, count, buffer);
}

void FileImp::WriteAt(uint64_t position, uint64_t size, const void* data) {
  CheckWritable();
  base_.WriteAt(position, size, data);
}

void FileImp::FillRange(uint64_t position, uint64_t size, uint8_t value) {
  CheckWritable();
  base_.Fill(position, size, value);
}

void FileImp::Flush() {
  CheckWritable();
  base_.Flush();
}

uint64_t FileImp::PlaceNewData(uint64_t size, const void* data) {
  CheckWritable();
  UnusedBlock block;
  // The block has left the free list before anything is written. If the write fails, its bytes
  // stay idle instead of being handed out twice.
  if (!freeList_.TakeBlock(size, block)) return base_.Append(size, data);
  ++counters_.placedInUnused;
  base_.WriteAt(block.GetOffset(), size, data);
  return block.GetOffset();
}

void FileImp::ReleaseRange(uint64_t offset, uint64_t size) {
  // To the free list an empty range would overlap whatever surrounds it, now or later.
  if (EndOf(offset, size) > offset) freeList_.AddBlock(offset, size);
}

// Growth

double FileImp::GetGrowFactor() {
  if (!adaptive_) return growFactor_;
  // With a factor of 2.0 the first calls give 1.6, 1.7 and 1.8; with 1.0 the first gives 0.8,
  // which is raised to 1.0. Each call moves the multiplier on, so even asking for the factor
  // changes the next reserve.
  if (adaptiveMultiplier_ > kMultiplierLimit) adaptiveMultiplier_ = kFirstMultiplier;
  const double factor = growFactor_ * adaptiveMultiplier_;
  adaptiveMultiplier_ += kMultiplierStep;
  return std::max(1.0, factor);
}

void FileImp::SetGrowFactor(double factor, bool adaptive) {
  // In this argument order a factor that is not a number also becomes 1.0.
  growFactor_ = std::max(1.0, factor);
  adaptive_ = adaptive;
}

// Never less than the channel has, so that all of its room can be copied there.
uint64_t FileImp::WantedCapacity(const ChannelDescriptor& descriptor, uint64_t newCount) {
  constexpr uint64_t kLargest = std::numeric_limits<uint64_t>::max();
  const double scaled = GetGrowFactor() * static_cast<double>(descriptor.count);
  // Converting a double that does not fit into uint64_t is undefined, so the test precedes the
  // cast. The limit itself rounds up to 2^64 as a double, hence the comparison includes equality.
  if (scaled >= static_cast<double>(kLargest)) return kLargest;
  // An infinite factor times a count of 0 is not a number and must not reach the cast. The reserve
  // scales the old count: with count 100, capacity 120, factor 1.5 and a new count of 110 the
  // result is 150; with factor 1.0 it is 120.
  const uint64_t reserve = descriptor.count == 0 ? 0 : static_cast<uint64_t>(scaled);
  return std::max({newCount, reserve, descriptor.capacity});
}

bool FileImp::GrowInPlace(ChannelImp& channel, uint64_t newCount) {
  CheckWritable();
  const ChannelDescriptor& descriptor = *channel.GetDescriptor();
  const uint64_t capacity = descriptor.capacity;
  if (newCount <= capacity) {
    channel.SetCountAndCapacity(newCount, capacity);
    return true;
  }
  // Values that lie outside the reserved room leave no end of the room at which to extend.
  if (descriptor.count > capacity) {
    throw Exception(tStatus::BadRange, u"method is only used to increase channel size!");
  }

  const uint64_t reservedEnd = descriptor.PositionOf(capacity);
  // Both positions are computed before any room is taken, so a count too large for them leaves
  // everything unchanged.
  const uint64_t neededEnd = descriptor.PositionOf(newCount);
  const uint64_t wanted = WantedCapacity(descriptor, newCount);
  // Asks for room directly behind the channel, counted in values. With capacity 100, a new count
  // of 120 and 150 wanted, it accepts 20 to 50 more; if 30 are taken, the capacity becomes 130.
  if (uint64_t taken = 0; freeList_.TryExtend(reservedEnd, newCount - capacity, wanted - capacity,
                                              GetDataTypeSize(descriptor.dataType), &taken)) {
    ++counters_.grownIntoUnused;
    channel.SetCountAndCapacity(newCount, capacity + taken);
    return true;
  }
  // Only the channel that ends exactly where the data ends can grow by appending. It gets no
  // reserve, as it can be extended again while it stays last.
  if (reservedEnd != GetDataSize()) return false;
  ++counters_.grownAtEnd;
  base_.AppendZeros(neededEnd - reservedEnd);
  channel.SetCountAndCapacity(newCount, newCount);
  return true;
}

bool FileImp::MoveToUnusedBlock(ChannelImp& channel, uint64_t newCount) {
  CheckWritable();
  const ChannelDescriptor& descriptor = *channel.GetDescriptor();
  // Answers false where MoveToEnd throws, so a caller can go on to the next way of growing.
  if (descriptor.IsBlockMode()) return false;
  CheckNotSmaller(channel, newCount);

  const uint64_t wanted = WantedCapacity(descriptor, newCount);
  UnusedBlock block;
  if (!freeList_.TakeBlock(descriptor.BytesOf(wanted), block)) return false;
  ++counters_.placedInUnused;
  CopyChannelData(block.GetOffset(), channel);
  FinishMove(channel, block.GetOffset(), newCount, wanted);
  return true;
}

void FileImp::MoveToEnd(ChannelImp& channel, uint64_t newCount) {
  CheckWritable();
  CheckContiguous(*channel.GetDescriptor());
  CheckNotSmaller(channel, newCount);

  ++counters_.movedToEnd;
  // Asked for once and used for both the copy and the descriptor: with an adaptive factor a second
  // call could give another capacity than the room written.
  const uint64_t wanted = WantedCapacity(*channel.GetDescriptor(), newCount);
  FinishMove(channel, AppendCopy(channel, wanted), newCount, wanted);
}

// Copies the channel into room for `capacity` values at the end of the data. Returns where.
uint64_t FileImp::AppendCopy(const IChannel& channel, uint64_t capacity) {
  const ChannelDescriptor& descriptor = *channel.GetDescriptor();
  const uint64_t offset = GetDataSize();
  const uint64_t end = EndOf(offset, descriptor.BytesOf(capacity));
  // Needs no overflow check of its own: the requested capacity is never below the channel's, so
  // this lies at or before the checked end.
  const uint64_t copyEnd = offset + descriptor.BytesOf(descriptor.capacity);
  CopyChannelData(offset, channel);
  // Writing the reserve also moves the end of the data behind it; otherwise the next append would
  // land inside it. For 4-byte values at 1000, growing from 100 to 150, the copy fills 1000 to
  // 1400 and this the bytes up to 1600.
  base_.Fill(copyEnd, end - copyEnd, kReserveFill);
  return offset;
}

void FileImp::CopyChannelData(uint64_t destination, const IChannel& channel) {
  const ChannelDescriptor& descriptor = *channel.GetDescriptor();
  // Values that follow from the size of the file are read block by block, and lie outside the room.
  if (descriptor.IsBlockMode() || channel.GetSize() > descriptor.capacity) {
    throw Exception(tStatus::NotImplemented, u"Writing on block mode is not implemented!");
  }
  if (channel.GetFile() != this) throw Exception(tStatus::NotImplemented, u"Not implemented!");

  const uint64_t source = descriptor.fileOffset, size = descriptor.BytesOf(descriptor.capacity);
  // The ends are exclusive, so 0 to 400 and 400 to 800 may touch. Any real overlap is refused,
  // even when moving down, because the copy runs piece by piece and could overwrite bytes it has
  // yet to read.
  if (destination < EndOf(source, size) && source < EndOf(destination, size)) {
    throw Exception(tStatus::BadPosition, u"Channels are overlapping!");
  }
  base_.CopyRange(source, size, destination);
}

// Whatever can fail comes first: until the old room is released, the channel is still in it.
void FileImp::FinishMove(ChannelImp& channel, uint64_t offset, uint64_t count, uint64_t capacity) {
  channel.CheckWritable();
  const ChannelDescriptor& old = *channel.GetDescriptor();
  // The old range must be read before the setters, since the reference shows the channel's current
  // descriptor. After the check above, the setters cannot fail.
  ReleaseRange(old.fileOffset, old.BytesOf(old.capacity));
  channel.SetFileOffset(offset);
  channel.SetCountAndCapacity(count, capacity);
}

void FileImp::GetStatistics(FileStatistics* statistics) const {
  *statistics = counters_;
  statistics->unusedBlockCount = freeList_.GetCount();
  statistics->pendingBlockModeChannels = static_cast<uint32_t>(pending_.size());
  freeList_.GetStatistics(&statistics->averageUnusedSize, &statistics->maxUnusedSize,
                          &statistics->minUnusedSize);
}

}  // namespace qo::util::file::bin
