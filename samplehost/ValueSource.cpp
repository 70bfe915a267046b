/*
 * Queues value blocks and custom properties and hands them over once, emptying itself on the way.
 */
#include "samplehost/ValueSource.h"

#include "samplehost/Values.h"

namespace samplehost {

void ValueSource::Add(Holdrix::IAttributeVu& attribute, const TypedValues& values, int32_t start) {
  const auto count = static_cast<uint32_t>(values.GetCount());
  CopyValues(values, blocks_.emplace_back(&attribute, start, count).Values());
}

void ValueSource::AddCustomProperty(const qo::kbl::String& name, const TypedValues& values) {
  CopyValues(values, properties_.emplace_back(name, 0, 0).Values());
}

uint32_t ValueSource::NextValue(ValueBlock& block) {
  // Zero means that nothing is left, and the block stays untouched. Otherwise one block is
  // delivered, in the order of the Add calls.
  if (blocks_.empty()) return 0;
  ValueBlock& next = blocks_.front();
  // Position and values are set separately, so that the values can be swapped in rather than
  // copied.
  block = ValueBlock(next.GetAttribute(), next.GetStart(), next.GetCount());
  block.Values().Swap(next.Values());
  blocks_.pop_front();
  return 1;
}

void ValueSource::GetCustomProperties(CoTaskVector<NamedValueBlock>& out) {
  out.Resize(static_cast<uint32_t>(properties_.size()));
  for (uint32_t i = 0; i < out.Size(); ++i) out.At(i).Swap(properties_[i]);
  // Only the swapped-out remains are left by now, and a second call yields an empty vector.
  properties_.clear();
}

}  // namespace samplehost
