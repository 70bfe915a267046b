/*
 * Keeps the values of an instance in one typed buffer per attribute. Objects among them are
 * counted by hand: storing or copying out adds references, while overwriting, truncating and
 * clearing release them. Any new path that puts values in or takes them out must keep that
 * balance.
 */
#include "plugins/util/rvl_1_0_plugin/cache/AttributeCache.h"

#include <algorithm>

#include "common/ScopeGuard.h"
#include "plugins/util/rvl_1_0_plugin/values/CheckedCopies.h"
#include "plugins/util/rvl_1_0_plugin/values/References.h"

namespace rvl_1_0 {
namespace {

uint32_t CountOf(const TypedValuesBase& record) {
  return static_cast<uint32_t>(std::max(record.GetCount(), 0));
}

void Read(const TypedValuesBuffer& entry, ValueBlock& block) {
  CopyRange(entry, block.GetStartIndex(), block.GetCount(), block.Values());
  AddRefAll(block.Values());
}

// Doubles the room of an entry that is to grow to `count` values, unless that would not be enough
// or the host has no such buffer. SetRange then takes exactly what it needs.
void ReserveAhead(TypedValuesBuffer& entry, int64_t count) {
  // Makes repeated appending cheap: a full entry of 100 values that needs 101 gets room for 200,
  // while a need of 250 is left to SetRange. The 64-bit product cannot overflow before it is
  // capped.
  const int64_t doubled = std::min<int64_t>(int64_t{2} * entry.GetCount(), INT32_MAX);
  if (count <= entry.GetCapacity() || count > doubled) return;
  TypedValuesBuffer grown;
  void* const buffer = grown.AllocateForWrite(entry.GetType(), static_cast<int32_t>(doubled));
  if (!buffer) return;
  TypedValues::CopyElements(entry.GetType(), buffer, entry.GetData(), CountOf(entry));
  // Only the room has doubled; the entry still counts as many values as before.
  grown.CommitWrite(entry.GetCount());
  entry.Swap(grown);
}

}  // namespace

AttributeCache::~AttributeCache() {
  const ScopeGuard quietly([this] { Clear(); });
}

void AttributeCache::SetValue(const ValueBlock& block, ExternalCache&) {
  TypedValuesBuffer& entry = entries_[block.GetAttribute()];
  const int32_t start = block.GetStartIndex();
  const uint32_t count = CountOf(block.Values());

  TypedValues replaced;
  // Notes the objects about to be overwritten, since their pointers are gone from the entry after
  // SetRange.
  if (entry.GetType() == HostDataType::Object) CopyRange(entry, start, count, replaced);
  ReserveAhead(entry, int64_t{start} + count);
  entry.SetRange(static_cast<uint32_t>(start), block.Values());
  AddRefAll(block.Values());
  // Released only after the new references are added, so an object that replaces itself never
  // drops to zero in between.
  ReleaseAll(replaced);
}

void AttributeCache::GetValue(ValueBlock& block) const {
  const auto entry = entries_.find(block.GetAttribute());
  if (entry != entries_.end()) Read(entry->second, block);
}

uint32_t AttributeCache::GetCount(Holdrix::IAttributeVu& attribute) const {
  const auto entry = entries_.find(&attribute);
  return entry == entries_.end() ? 0 : CountOf(entry->second);
}

void AttributeCache::Truncate(Holdrix::IAttributeVu& attribute, uint32_t newCount) {
  // Also covers an attribute without an entry, whose count is 0, so the lookup below cannot fail.
  if (newCount >= GetCount(attribute)) return;
  TypedValuesBuffer& entry = entries_.at(&attribute);
  // Must precede the cut, while the entry still has the pointers.
  ReleaseRange(entry, newCount, UINT32_MAX);
  entry.Truncate(static_cast<int32_t>(newCount));
}

void AttributeCache::Clear() {
  for (const auto& [attribute, values] : entries_) ReleaseAll(values);
  entries_.clear();
}

void AttributeCache::Iterator::Next() {
  if (!AtEnd()) ++entry_;
}

bool AttributeCache::Iterator::operator==(const Iterator& other) const {
  return AtEnd() || other.AtEnd() ? AtEnd() == other.AtEnd() : entry_ == other.entry_;
}

uint32_t AttributeCache::Iterator::GetCount() const {
  return AtEnd() ? 0 : CountOf(entry_->second);
}

bool AttributeCache::Iterator::GetAll(ValueBlock& block) const {
  // Swaps instead of copying: the references move along with the values, so none are added.
  if (!AtEnd()) entry_->second.SwapWith(block.Values());
  return true;
}

void AttributeCache::Iterator::GetRange(ValueBlock& block) const {
  if (!AtEnd()) Read(entry_->second, block);
}

}  // namespace rvl_1_0
