/*
 * Implements the data interfaces of the plugin as a tree in memory: a root owns groups, a group
 * owns channels, and a common base keeps name, attributes and custom properties. The model reads
 * and writes through the virtual methods, while tests prepare and inspect the public members
 * directly. Failures are produced by special names, by the read-only switch and by indexes out of
 * range. Groups and channels are only appended, and pointers to them stay valid meanwhile.
 */
#pragma once

#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "plugins/util/rvl_1_0_plugin/data/IRootData.h"
#include "plugins/util/rvl_1_0_plugin/values/CheckedCopies.h"
#include "samplehost/Values.h"

// A data source in memory, with everything that a CSV file lacks. Its state is open to the tests.
namespace test {

template <typename T>
T& ElementAt(std::deque<T>& list, uint32_t index) {
  // Throws the host's error code, which the tests expect; the const getters use at() and throw a
  // standard exception instead.
  if (index >= list.size()) throw Holdrix::cErrCodeVu::OutOfRange;
  return list[index];
}

// Attributes and custom properties are separate maps, so the same key can exist in both without a
// conflict.
template <typename Interface>
struct MemoryObject : Interface {
  using String = qo::kbl::String;

  String GetName() const override { return name.c_str(); }

  void GetProperty(const String& key, TypedValues& value) const override {
    const auto entry = attributes.find(key.CStr());
    // An unknown key is no error: the value stays as the caller passed it.
    if (entry != attributes.end()) samplehost::CopyValues(entry->second, value);
  }
  void SetPropertyValue(const String& key, const TypedValues& value) override {
    // Creates the attribute or replaces it as a whole. The key "name" gets no special treatment,
    // so the member of that name does not change.
    samplehost::CopyValues(value, attributes[key.CStr()]);
  }
  void ReservedSlot7(const String& key, const TypedValues& value) override {
    SetPropertyValue(key, value);
  }

  uint32_t GetPropertyCount() const override { return static_cast<uint32_t>(properties.size()); }
  bool GetPropertyAt(uint32_t index, String& key, TypedValues& value) const override {
    if (index >= properties.size()) return false;
    // The index is a position in key order, so adding a property can shift the ones behind it.
    const auto entry = std::next(properties.begin(), index);
    key = entry->first.c_str();
    samplehost::CopyValues(entry->second, value);
    return true;
  }
  void SetProperty(const String& key, const TypedValues& value) override {
    samplehost::CopyValues(value, properties[key.CStr()]);
  }

  std::u16string name;
  std::map<std::u16string, TypedValues> attributes;
  std::map<std::u16string, TypedValues> properties;
};

struct MemoryChannel : MemoryObject<rvl_1_0::IChannelData> {
  // One accepted call of SetValues; with these a test can tell a repeated write from a single one
  // even if the values are equal.
  struct Write {
    int32_t start, count;
    bool operator==(const Write&) const = default;
  };

  uint32_t GetValueCount() const override { return static_cast<uint32_t>(values.GetCount()); }
  uint32_t GetFlagCount() const override { return static_cast<uint32_t>(flags.GetCount()); }
  bool IsImplicitLinear() const override { return implicitLinear; }
  HostDataType GetDataType() const override { return type; }

  void GetValues(int32_t start, int32_t count, TypedValues& out) const override {
    // A negative count means nothing to copy; cast directly, -1 would become 4294967295.
    rvl_1_0::CopyRange(values, start, count < 0 ? 0 : static_cast<uint32_t>(count), out);
  }
  void GetFlags(int32_t start, int32_t count, TypedValues& out) const override {
    rvl_1_0::CopyRange(flags, start, count < 0 ? 0 : static_cast<uint32_t>(count), out);
  }
  void SetValues(int32_t start, int32_t count, const TypedValues& given) override {
    const bool isText = given.GetType() == HostDataType::String;
    // Text goes only into a text channel and numbers only into others, but numeric types may
    // differ: Int32 values are accepted by a double channel. The test comes first, so a refused
    // write leaves neither a record nor a changed value.
    if (given.GetType() == HostDataType::None || isText != (type == HostDataType::String)) {
      throw Holdrix::cErrCodeVu::TypeMismatch;
    }
    writes.push_back({start, count});
    values.SetRange(static_cast<uint32_t>(start), given);
  }
  // Unlike values, flags are neither checked for their type nor recorded as a write, and the count
  // is ignored.
  void SetFlags(int32_t start, int32_t, const TypedValues& given) override {
    flags.SetRange(static_cast<uint32_t>(start), given);
  }

  HostDataType type = HostDataType::None;
  bool implicitLinear = false;
  TypedValues values, flags;
  std::vector<Write> writes;
};

struct MemoryGroup : MemoryObject<rvl_1_0::IGroupData> {
  // A channel named "refused" is refused, and one named "bad" is an error.
  MemoryChannel* AddChannel(const String& channelName, HostDataType type,
                            uint32_t& index) override {
    std::u16string text(channelName.View());
    // Both special names are handled before the group changes, so a failure leaves no half-made
    // channel and the index untouched.
    if (text == u"bad") throw Holdrix::cErrCodeVu::InvalidState;
    if (text == u"refused") return nullptr;
    index = GetChannelCount();
    MemoryChannel& channel = channels.emplace_back();
    channel.name = std::move(text);
    // Imitates a source that cannot store UInt8 and widens it, so the stored type can differ from
    // the requested one.
    channel.type = type == HostDataType::UInt8 ? HostDataType::Int16 : type;
    return &channel;
  }
  uint32_t GetChannelCount() const override { return static_cast<uint32_t>(channels.size()); }
  MemoryChannel* GetChannel(uint32_t index) override { return &ElementAt(channels, index); }
  const MemoryChannel* GetChannelConst(uint32_t index) const override {
    return &channels.at(index);
  }

  // Prepares a channel with content. The values bypass SetValues, so the write records stay empty
  // and later show only what the model wrote. The name must not be one of the special ones.
  MemoryChannel& Add(const String& channelName, const TypedValues& values) {
    uint32_t index = 0;
    MemoryChannel& channel = *AddChannel(channelName, values.GetType(), index);
    channel.values = values;
    return channel;
  }

  // A deque, since appending does not move the elements that callers hold pointers to.
  std::deque<MemoryChannel> channels;
};

// All comments are alike; only their number matters to the tests.
struct MemoryComment : rvl_1_0::IRegisterCommentData {
  qo::kbl::String GetName() const override { return u"operator"; }
  qo::kbl::String GetDescription() const override { return u"night shift"; }
  int32_t GetIndex() const override { return 7; }
};

struct MemoryRoot : MemoryObject<rvl_1_0::IRootData> {
  // The test owns it.
  int32_t Release() override { return 0; }
  void Open() override {}
  void UnsupportedOperation() override { throw Holdrix::cErrCodeVu::NotSupported; }
  // Has nothing to save; the counter shows how many commits got this far.
  void Flush() override { ++flushes; }

  // A group named "refused" is refused.
  MemoryGroup* CreateGroup(const String& groupName, uint32_t& index) override {
    std::u16string text(groupName.View());
    // Tested before the name, so a read-only source reports this error even for a group it would
    // refuse.
    if (readOnly) throw Holdrix::cErrCodeVu::ReadOnly;
    if (text == u"refused") return nullptr;
    // Taken before the group is appended, so it is the index of the new group.
    index = GetGroupCount();
    groups.emplace_back().name = std::move(text);
    return &groups.back();
  }
  uint32_t GetGroupCount() const override { return static_cast<uint32_t>(groups.size()); }
  MemoryGroup* GetGroup(uint32_t index) override { return &ElementAt(groups, index); }
  const MemoryGroup* GetGroupConst(uint32_t index) const override { return &groups.at(index); }

  uint32_t GetRegisterCommentCount() const override {
    return static_cast<uint32_t>(comments.size());
  }
  MemoryComment* GetRegisterComment(uint32_t index) override {
    // Returns null for a missing comment, whereas a missing group or channel throws.
    return index < comments.size() ? &comments[index] : nullptr;
  }
  const MemoryComment* GetRegisterCommentConst(uint32_t index) const override {
    return &comments.at(index);
  }

  String GetShortName() const override { return GetName(); }
  String GetFileName() const override { return path; }
  bool IsReadOnly() const override { return readOnly; }
  bool UsesExternalCache() const override { return !path.IsEmpty(); }

  // Goes through CreateGroup, so a test has to add its groups before it sets readOnly, and under a
  // name that is not refused.
  MemoryGroup& Add(const String& groupName) {
    uint32_t index = 0;
    return *CreateGroup(groupName, index);
  }

  std::deque<MemoryGroup> groups;
  std::vector<MemoryComment> comments;
  String path;  // switches the external cache on
  bool readOnly = false;
  int flushes = 0;
};

}  // namespace test
