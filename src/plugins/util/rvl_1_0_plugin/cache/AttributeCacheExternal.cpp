/*
 * Sends each operation on an attribute's values either to a channel of the external store or to
 * the in-memory cache. A write makes the choice: a bulk attribute of a type that the store
 * supports gets a channel, which is then recorded under the attribute's address, and anything else
 * stays in memory. Later reads, counts and truncations look for that channel first and fall back
 * to memory. Resizing and reading a channel run inside UsingStore, so a failure in the store
 * arrives as a host error.
 */
#include "plugins/util/rvl_1_0_plugin/cache/AttributeCacheExternal.h"

#include <algorithm>

#include "host/ToIntMsgVu.h"
#include "host/values/TypedValuesGuard.h"
#include "plugins/util/rvl_1_0_plugin/cache/StoreTranslation.h"

namespace rvl_1_0 {
namespace {

using Holdrix::cErrCodeVu;
using Holdrix::IAttributeVu;
using Holdrix::ToIntMsgVu;
using qo::util::file::bin::IChannel;

constexpr char kSource[] = "VuAttributeCacheExternal";
constexpr Holdrix::MessageHead kReadSkipsTooMany{kSource, 36, cErrCodeVu::OutOfRange};
constexpr Holdrix::MessageHead kFirstWriteSkips{kSource, 119, cErrCodeVu::OutOfRange};

uint32_t SizeOf(const IChannel& channel) { return static_cast<uint32_t>(channel.GetSize()); }

}  // namespace

// A recorded channel wins, so later writes do not ask again whether the type fits. IsBulk is
// tested before IsTypeSupported because the latter opens the temporary file, which an attribute
// that is not bulk does not need.
void AttributeCacheExternal::SetValue(const ValueBlock& block, ExternalCache& store) {
  IAttributeVu& attribute = *block.GetAttribute();
  if (IChannel* const channel = FindChannel(attribute)) {
    store.WriteValues(block, *channel);
  } else if (attribute.IsBulk() != 0 && store.IsTypeSupported(attribute.GetDataType())) {
    AddChannel(block, store);
  } else {
    inMemory_.SetValue(block, store);
  }
}

void AttributeCacheExternal::AddChannel(const ValueBlock& block, ExternalCache& store) {
  // The new channel takes the block's values as its first rows, so a first write that starts at 5
  // would have nothing to put in rows 0 to 4.
  if (block.GetStartIndex() != 0) {
    throw ToIntMsgVu(kFirstWriteSkips) << u"Illegal number of values to skip!";
  }
  // Null comes back for values of type None or Object. An empty block of that kind leaves no
  // entry, so a later write can still create the channel.
  if (IChannel* const channel = store.CreateChannel(block.Values())) {
    channels_.emplace(block.GetAttribute(), channel);
  } else if (block.Values().GetCount() > 0) {
    throw cErrCodeVu::TypeMismatch;
  }
}

void AttributeCacheExternal::GetValue(ValueBlock& block) const {
  IChannel* const channel = FindChannel(*block.GetAttribute());
  channel ? ReadChannelValues(*channel, block) : inMemory_.GetValue(block);
}

uint32_t AttributeCacheExternal::GetCount(IAttributeVu& attribute) const {
  const IChannel* const channel = FindChannel(attribute);
  return channel ? SizeOf(*channel) : inMemory_.GetCount(attribute);
}

void AttributeCacheExternal::Truncate(IAttributeVu& attribute, uint32_t newCount) {
  IChannel* const channel = FindChannel(attribute);
  if (!channel) return inMemory_.Truncate(attribute, newCount);
  // What is negative as a signed number becomes a size that the store refuses.
  const int64_t size = static_cast<int32_t>(newCount);
  UsingStore([&] { channel->Resize(static_cast<uint64_t>(size)); });
}

// Only the pointers are dropped and no channel is touched, which is why this works even after the
// store is gone. The next write of a bulk attribute makes a new channel and must start at 0 again.
void AttributeCacheExternal::Clear() {
  channels_.clear();
  inMemory_.Clear();
}

IChannel* AttributeCacheExternal::FindChannel(IAttributeVu& attribute) const {
  const auto entry = channels_.find(&attribute);
  return entry == channels_.end() ? nullptr : entry->second;
}

void AttributeCacheExternal::ReadChannelValues(IChannel& channel, ValueBlock& block) {
  const auto start = static_cast<uint32_t>(block.GetStartIndex());
  // Without this check the unsigned subtraction below would wrap. In a channel of 10 values, start
  // 8 with count 5 reads 2, start 10 reads none and leaves the block untouched, and start 11
  // throws.
  if (start > SizeOf(channel)) {
    throw ToIntMsgVu(kReadSkipsTooMany) << u"Should skip more values than available!";
  }
  const uint32_t count = std::min(SizeOf(channel) - start, block.GetCount());
  if (count == 0) return;

  const qo::util::file::FileDataType type = channel.GetDescriptor()->dataType;
  TypedValuesGuard write(block.Values(), FileToHostDataType(type), static_cast<int32_t>(count));
  uint64_t read = 0;
  UsingStore([&] { channel.Read(type, start, count, &read, write.GetData()); });
  // Commits the number that the store reports as read, not the number asked for.
  write.Commit(static_cast<int32_t>(read));
}

// With two channels and one entry in memory, two calls use up the channels and the third moves the
// in-memory iterator, which until then has stayed on its first entry.
void AttributeCacheExternal::Iterator::Next() {
  if (InStore()) {
    ++channel_;
  } else {
    inMemory_.Next();
  }
}

IAttributeVu* AttributeCacheExternal::Iterator::GetAttribute() const {
  return InStore() ? channel_->first : inMemory_.GetAttribute();
}

uint32_t AttributeCacheExternal::Iterator::GetCount() const {
  return InStore() ? SizeOf(*channel_->second) : inMemory_.GetCount();
}

void AttributeCacheExternal::Iterator::GetRange(ValueBlock& block) const {
  InStore() ? ReadChannelValues(*channel_->second, block) : inMemory_.GetRange(block);
}

}  // namespace rvl_1_0
