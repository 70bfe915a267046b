#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <type_traits>

#include "common/ScopeGuard.h"
#include "plugins/util/rvl_1_0_plugin/GlobalObj.h"
#include "plugins/util/rvl_1_0_plugin/cache/AttributeCache.h"
#include "plugins/util/rvl_1_0_plugin/cache/AttributeCacheExternal.h"
#include "plugins/util/rvl_1_0_plugin/elements/InstElem.h"
#include "plugins/util/rvl_1_0_plugin/values/References.h"

namespace rvl_1_0 {

class I_localcolumn;
class I_xx_sequence;

// Blocks to be written, one after the other.
class IBlockSource {
 public:
  // Null when there are no more.
  virtual const ValueBlock* NextBlock() = 0;

 protected:
  ~IBlockSource() = default;
};

// Whether the attribute is the relation of a root to its groups, or of a group to its channels.
bool IsTreeRelation(Holdrix::IAttributeVu& attribute);

// Throws cErrCodeVu::UnknownAttribute if there is no property of that name.
void DeleteCachedProperty(PropertyList& list, const qo::kbl::String& name);

// An instance of a writable file: the instance class I with a cache in front. It is in one of three
// states.
//
// - Write-through: every operation goes to I, and so to the file.
// - Cached: all values are in the cache, because the host has created the instance or is changing
//   which groups or channels it has. SetId writes them to I and returns to write-through.
// - Invalid, after SetId with the empty id: the file has refused the instance and its values are
//   gone. Every operation on values throws cErrCodeVu::InvalidInstance.
//
// A change of state that fails has not happened, so that it can be repeated.
template <typename I, typename Cache>
class InstElemCache final : public I {
 public:
  InstElemCache(EntityElem& entity, bool cached) : I(entity), cached_(cached) {}

  void GetValues(std::span<ValueBlock* const> blocks) override {
    if (cached_) RequireValid();
    I::GetValues(blocks);
  }

  void GetValue(ValueBlock& block) override {
    cached_ ? ValidCache().GetValue(block) : I::GetValue(block);
  }

  uint32_t GetValueCount(Holdrix::IAttributeVu& attribute) override {
    return cached_ ? ValidCache().GetCount(attribute) : I::GetValueCount(attribute);
  }

  void SetValue(const ValueBlock& block) override {
    cached_ || EnterCacheMode(*block.GetAttribute()) ? StoreValue(block) : I::SetValue(block);
  }

  void TruncateValue(Holdrix::IAttributeVu& attribute, uint32_t newCount) override {
    cached_ ? ValidCache().Truncate(attribute, newCount) : I::TruncateValue(attribute, newCount);
  }

  bool IsValid() override { return !cached_ || valid_; }

  void SetId(const qo::kbl::String& id) override {
    if (id.IsEmpty()) return Invalidate();
    I::SetId(id);
    if (cached_) WriteBack();
  }

  void GetCustomProperties(PropertyList& list) override {
    if (!cached_) return I::GetCustomProperties(list);
    list = CopyProperties(properties_);
  }

  // In the cache an empty list changes nothing.
  void SetCustomProperties(const PropertyList& list) override {
    if (!cached_) return I::SetCustomProperties(list);
    if (!list.IsEmpty()) properties_ = CopyProperties(list);
  }

  void SetCustomProperty(const NamedValueBlock& property) override {
    cached_ ? PutProperty(properties_, property) : I::SetCustomProperty(property);
  }

  void DeleteCustomProperty(const qo::kbl::String& name) override {
    cached_ ? DeleteCachedProperty(properties_, name) : I::DeleteCustomProperty(name);
  }

  void SetValues(IBlockSource& source) {
    if (cached_) RequireValid();
    while (const ValueBlock* const block = source.NextBlock()) SetValue(*block);
  }

  void StoreValue(const ValueBlock& block) {
    ValidCache().SetValue(block, this->GetEntity().GetGlobalObj().GetExternalCache());
  }

 private:
  void RequireValid() const {
    if (!valid_) throw Holdrix::cErrCodeVu::InvalidInstance;
  }

  Cache& ValidCache() {
    RequireValid();
    return cache_;
  }

  void Invalidate() {
    valid_ = false;
    cached_ = true;
    cache_.Clear();
  }

  // Before a relation of the tree is written, the cache gets all that the file says of the
  // instance.
  bool EnterCacheMode(Holdrix::IAttributeVu& attribute) {
    if (!IsTreeRelation(attribute)) return false;
    Holdrix::IEntityVu& entity = *attribute.GetEntity();
    ScopeGuard abandon([this] { cache_.Clear(); });
    for (uint32_t i = 0, count = entity.GetAttributeCount(); i < count; ++i) {
      OwningBlock block(entity.GetAttributeAt(i));
      I::GetValue(block);
      if (block.Values().GetCount() > 0) StoreValue(block);
    }
    abandon.Dismiss();
    cached_ = true;
    return true;
  }

  // The cache keeps everything until all of it has arrived.
  void WriteBack() {
    for (auto entry = cache_.Begin(); entry != cache_.End(); entry.Next()) {
      if (!WriteWhole(entry)) WriteInPieces(entry);
    }
    if (!properties_.IsEmpty()) I::SetCustomProperties(properties_);
    cache_.Clear();
    properties_.Clear();
    cached_ = false;
  }

  // Lends the values to I instead of copying them. False if the entry is not in memory.
  bool WriteWhole(const typename Cache::Iterator& entry) {
    ValueBlock block(entry.GetAttribute(), 1, entry.GetCount());
    if (!entry.GetAll(block)) return false;
    const ScopeGuard giveBack([&] { entry.GetAll(block); });
    // An entry that never got a value has no type either, and no channel would take it.
    if (block.Values().GetType() != HostDataType::None) I::SetValue(block);
    return true;
  }

  void WriteInPieces(const typename Cache::Iterator& entry) {
    const int64_t count = entry.GetCount();
    const int64_t pieceSize = GlobalObj::GetValueBlockSize();
    if (count > INT32_MAX) throw Holdrix::cErrCodeVu::OutOfRange;
    for (int64_t done = 0; done < count; done += pieceSize) {
      ValueBlock piece(entry.GetAttribute(), static_cast<int32_t>(done + 1),
                       static_cast<uint32_t>(std::min(pieceSize, count - done)));
      entry.GetRange(piece);
      I::SetValue(piece);
    }
  }

  bool valid_ = true;
  bool cached_;
  Cache cache_;
  PropertyList properties_;
};

// Throws cErrCodeVu::OutOfMemory.
template <typename Instance, typename... Arguments>
std::unique_ptr<InstElem> NewInstance(EntityElem& entity, Arguments... arguments) {
  return Holdrix::ReportingShortage(
      [&] { return std::make_unique<Instance>(entity, arguments...); });
}

// The instances that can hold a whole column use the external cache if the model has it on.
template <typename I>
std::unique_ptr<InstElem> CreateInstElemCache(EntityElem& entity, bool cached) {
  if constexpr (std::is_same_v<I, I_xx_sequence> || std::is_same_v<I, I_localcolumn>) {
    if (entity.GetGlobalObj().IsExternalCacheEnabled()) {
      return NewInstance<InstElemCache<I, AttributeCacheExternal>>(entity, cached);
    }
  }
  return NewInstance<InstElemCache<I, AttributeCache>>(entity, cached);
}

}  // namespace rvl_1_0
