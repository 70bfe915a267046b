#pragma once

#include <cstdint>
#include <map>

#include "plugins/util/rvl_1_0_plugin/cache/AttributeCache.h"
#include "plugins/util/rvl_1_0_plugin/cache/ExternalCache.h"

namespace rvl_1_0 {

// An AttributeCache that keeps each bulk attribute of numbers or times in a channel of the external
// cache's store, and only the rest in memory. The store owns the channels and must outlive every
// operation but Clear and destruction.
class AttributeCacheExternal {
  using Channels = std::map<Holdrix::IAttributeVu*, ExternalCache::IChannel*>;

 public:
  // Walks the entries in the store, then those in memory. The default one is the end.
  class Iterator {
   public:
    Iterator() = default;
    Iterator(const Channels& channels, AttributeCache::Iterator inMemory)
        : channel_(channels.begin()), channelsEnd_(channels.end()), inMemory_(inMemory) {}

    void Next();
    // Only two ends are equal.
    bool operator==(const Iterator& other) const { return AtEnd() && other.AtEnd(); }

    Holdrix::IAttributeVu* GetAttribute() const;
    uint32_t GetCount() const;
    // False, and nothing happens, for an entry in the store: that is to be read with GetRange.
    bool GetAll(ValueBlock& block) const { return !InStore() && inMemory_.GetAll(block); }
    void GetRange(ValueBlock& block) const;

   private:
    bool InStore() const { return channel_ != channelsEnd_; }
    bool AtEnd() const { return !InStore() && inMemory_ == AttributeCache::Iterator(); }

    Channels::const_iterator channel_{};
    Channels::const_iterator channelsEnd_{};
    AttributeCache::Iterator inMemory_;
  };

  void SetValue(const ValueBlock& block, ExternalCache& store);
  void GetValue(ValueBlock& block) const;
  uint32_t GetCount(Holdrix::IAttributeVu& attribute) const;
  // In the store a larger count adds values, which are undefined until they are written.
  void Truncate(Holdrix::IAttributeVu& attribute, uint32_t newCount);
  // The channels keep their room in the store.
  void Clear();

  Iterator Begin() { return {channels_, inMemory_.Begin()}; }
  Iterator End() { return {}; }

 private:
  static void ReadChannelValues(ExternalCache::IChannel& channel, ValueBlock& block);

  ExternalCache::IChannel* FindChannel(Holdrix::IAttributeVu& attribute) const;
  void AddChannel(const ValueBlock& block, ExternalCache& store);

  AttributeCache inMemory_;
  Channels channels_;
};

}  // namespace rvl_1_0
