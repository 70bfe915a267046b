// The part of the store that measures unused room and wins it back.

#include <algorithm>

#include "common/ScopeGuard.h"
#include "common/SplitPath.h"
#include "platform/System.h"
#include "util/binaryfiles/Exception.h"
#include "util/binaryfiles/FileTemp.h"
#include "util/binaryfiles/store/FileImp.h"
#include "util/binaryfiles/store/Ranges.h"

namespace qo::util::file::bin {
namespace {

uint64_t OffsetOf(const IChannel& channel) { return channel.GetDescriptor()->fileOffset; }

// Counts values, not capacity, so the reserve of a channel is treated as unused room.
uint64_t UsedBytes(const IChannel& channel) {
  return channel.GetDescriptor()->BytesOf(channel.GetDescriptor()->count);
}

// Only shortens the channel's claim. The bytes given up do not enter the free list here; the
// callers rebuild or clear that list.
void DropReserve(ChannelImp& channel) {
  const uint64_t count = channel.GetDescriptor()->count;
  channel.SetCountAndCapacity(count, count);
}

int16_t UnusedPercent(uint64_t used, uint64_t dataSize) {
  if (used == dataSize) return 0;
  if (used == 0) return 100;
  if (dataSize == 0) return INT16_MIN;
  // With 1 of 1000 bytes used the exact 99.9 is held at 99, and with 999 used the 0.1 is cut to 0
  // and reported as 1. Using 300 of 100 bytes gives -200.
  const double exact = 100 - static_cast<double>(used) / static_cast<double>(dataSize) * 100;
  const auto percent = static_cast<int16_t>(std::clamp<double>(exact, INT16_MIN, 99));
  return percent == 0 ? int16_t{1} : percent;
}

}  // namespace

void FileImp::SortByOffset(Channels& channels) noexcept {
  // Sorting a list relinks its nodes and allocates nothing.
  channels.sort(
      [](const ChannelPtr& a, const ChannelPtr& b) { return OffsetOf(*a) < OffsetOf(*b); });
}

uint16_t FileImp::GetUnusedPercent() const {
  // Sorts a copy, so the order of the live channels is untouched. Pending channels are left out,
  // and their blocks count as unused.
  Channels channels = live_;
  SortByOffset(channels);
  uint64_t used = 0, previousEnd = 0;
  for (const ChannelPtr& channel : channels) {
    const uint64_t size = UsedBytes(*channel);
    if (size == 0) continue;
    const uint64_t end = EndOf(OffsetOf(*channel), size);
    if (end < previousEnd) {
      throw Exception(tStatus::BadRange, u"Some Channels have overlapping data");
    }
    previousEnd = end;
    used = CheckedSum(used, size);
  }
  return static_cast<uint16_t>(UnusedPercent(used, GetDataSize()));
}

void FileImp::RebuildUnusedBlocks() {
  CheckWritable();
  // Emptied first: if a later step throws, the gaps not yet listed are idle rather than listed
  // twice.
  freeList_.Clear();
  SortByOffset(live_);

  uint64_t end = 0;
  const auto addGapUpTo = [&](uint64_t offset) {
    if (offset <= end) return;
    freeList_.AddBlock(end, offset - end);
    ++counters_.gapsFound;
  };
  for (const ChannelPtr& channel : live_) {
    CheckContiguous(*channel->GetDescriptor());
    // The reserve is given up before the gap behind the channel is listed, or its bytes would
    // belong to both.
    DropReserve(*channel);
    const uint64_t offset = OffsetOf(*channel), size = UsedBytes(*channel);
    if (size == 0) continue;
    if (offset < end) throw Exception(tStatus::BadPosition, u"Blocks are overlapping!");
    addGapUpTo(offset);
    end = EndOf(offset, size);
  }
  // The room behind the last channel is a gap too. Channels at 0 to 100 and 150 to 200 in 260
  // bytes of data yield 100 to 150 and 200 to 260.
  addGapUpTo(GetDataSize());
}

void FileImp::Compact(uint16_t thresholdPercent) {
  CheckWritable();
  // Compared as signed numbers, so a negative share does not pass for a huge one and start the
  // packing.
  if (static_cast<int16_t>(GetUnusedPercent()) <= static_cast<int16_t>(thresholdPercent)) return;
  PrepareToPack();

  // Whichever file has the name when something fails, the store takes hold of it again.
  const ScopeGuard reopening([this] { base_.GetIO()->Open(OpenMode::Existing); });
  ReplaceByPackedCopy();

  // Nothing fails from here until the channels match the new file.
  uint64_t end = 0;
  for (const ChannelPtr& channel : live_) {
    // Must follow the order in which the copy was written. Channels of 100 and 50 bytes now begin
    // at 0 and 100.
    channel->SetFileOffset(end);
    DropReserve(*channel);
    end += UsedBytes(*channel);
  }
  RetirePendingChannels();
  freeList_.Clear();
  // Set before reopening, so that the end already fits the new file if that fails.
  base_.SetEndOfData(end);

  base_.Reopen();
}

void FileImp::PrepareToPack() {
  // Checks every channel before anything moves, so that the setters used later cannot throw
  // halfway through.
  for (const ChannelPtr& channel : live_) channel->CheckWritable();
  SortByOffset(live_);
}

kbl::String FileImp::MakeTempFileName() const {
  kbl::String directory, name;
  SplitDirectoryAndName(GetFileName(), &directory, &name);
  // Staying in the same directory lets a plain rename put the copy in place.
  return directory + u"~" + name;
}

// Leaves the handle closed. After a failure the store's file is untouched and the copy is gone.
void FileImp::ReplaceByPackedCopy() {
  const kbl::String copyName = MakeTempFileName();
  FileTemp copy(copyName);
  ScopeGuard removal([&] { copy.Delete(); });

  for (const ChannelPtr& channel : live_) {
    base_.Stream(OffsetOf(*channel), UsedBytes(*channel),
                 [&](uint64_t, uint64_t size, const void* bytes) { copy.Write(size, bytes); });
  }
  // Flushed and closed before the rename, so a write error still surfaces while the original is in
  // place.
  copy.Flush();
  copy.Close();

  base_.GetIO()->Close();
  if (platform::GetSystem().Rename(copyName.CStr(), GetFileName().CStr()) !=
      platform::Error::None) {
    throw Exception(tStatus::CannotOpen, u"unable to rename temp file!");
  }
  // The copy now bears the store's file name, so there is no temporary file left to remove.
  removal.Dismiss();
}

void FileImp::Relayout() {
  PrepareToPack();
  // Their room is about to be overwritten, so it is given up even if a move fails.
  RetirePendingChannels();
  freeList_.Clear();

  uint64_t end = 0;
  for (const ChannelPtr& channel : live_) {
    PlaceChannelAt(*channel, end);
    end = EndOf(end, UsedBytes(*channel));
  }
  // Lowered only after every move. Until then the old end still lies behind all values, moved or
  // not.
  base_.SetEndOfData(end);
}

void FileImp::PlaceChannelAt(ChannelImp& channel, uint64_t offset) {
  // CopyChannelData moves the whole capacity, so without this the reserve would be carried along.
  DropReserve(channel);
  if (offset == OffsetOf(channel)) return;
  // Only channels that share bytes push one towards the end, where it would overwrite the next.
  if (offset > OffsetOf(channel) && UsedBytes(channel) > 0) {
    throw Exception(tStatus::BadPosition, u"Channels are overlapping!");
  }
  // A channel of 100 bytes at 300 can go to 100 but not to 250, where the copy would overlap it
  // and is refused. The offset changes only afterwards, so a failed copy leaves the channel on its
  // old bytes.
  CopyChannelData(offset, channel);
  channel.SetFileOffset(offset);
}

void FileImp::RetirePendingChannels() noexcept {
  for (const ChannelPtr& channel : pending_) channel->ResetDescriptor();
  // Moves the list nodes themselves, which allocates nothing and leaves the pending list empty.
  deleted_.splice(deleted_.end(), pending_);
}

}  // namespace qo::util::file::bin
