#pragma once

#include <cstdint>
#include <map>

#include "host/values/TypedValuesBuffer.h"
#include "host/values/ValueBlock.h"

class ExternalCache;

namespace rvl_1_0 {

// The values of one instance, in memory, by attribute. The cache holds a reference to each handle
// in it, and gives every reader new references.
class AttributeCache {
  using Entries = std::map<Holdrix::IAttributeVu*, TypedValuesBuffer>;

 public:
  // Walks the entries in the order of their attributes' addresses. The default one is the end.
  class Iterator {
   public:
    Iterator() = default;
    explicit Iterator(Entries& entries) : entry_(entries.begin()), end_(entries.end()) {}

    void Next();
    bool operator==(const Iterator& other) const;

    // Null and 0 at the end.
    Holdrix::IAttributeVu* GetAttribute() const { return AtEnd() ? nullptr : entry_->first; }
    uint32_t GetCount() const;
    // Swaps the entry's values, references and all, with the block's. Always true.
    bool GetAll(ValueBlock& block) const;
    // As AttributeCache::GetValue.
    void GetRange(ValueBlock& block) const;

   private:
    bool AtEnd() const { return entry_ == end_; }

    Entries::iterator entry_{};
    Entries::iterator end_{};
  };

  AttributeCache() = default;
  AttributeCache(const AttributeCache&) = delete;
  AttributeCache& operator=(const AttributeCache&) = delete;
  ~AttributeCache();

  // Lays the block over the cached values, as TypedValues::SetRange does. Appending takes amortised
  // constant time for each value.
  void SetValue(const ValueBlock& block, ExternalCache& /*unused*/);
  // Leaves the block as it is if the attribute is not cached. Throws cErrCodeVu::OutOfRange for a
  // start beyond the values.
  void GetValue(ValueBlock& block) const;
  uint32_t GetCount(Holdrix::IAttributeVu& attribute) const;
  // Never grows.
  void Truncate(Holdrix::IAttributeVu& attribute, uint32_t newCount);
  void Clear();

  Iterator Begin() { return Iterator(entries_); }
  Iterator End() { return {}; }

 private:
  Entries entries_;
};

}  // namespace rvl_1_0
