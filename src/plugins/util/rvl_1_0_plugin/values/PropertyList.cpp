#include "plugins/util/rvl_1_0_plugin/values/PropertyList.h"

#include <algorithm>

#include "plugins/util/rvl_1_0_plugin/values/CheckedCopies.h"

namespace rvl_1_0 {
namespace {

void Grow(PropertyList& list) {
  PropertyList grown(2 * list.Size() + 1);
  while (grown.Size() < list.Size()) grown.PushBack({});
  for (uint32_t i = 0; i < list.Size(); ++i) grown.At(i).Swap(list.At(i));
  list.Swap(grown);
}

}  // namespace

PropertyList CopyProperties(const PropertyList& list) {
  PropertyList copy(list);
  for (uint32_t i = 0; i < list.Size(); ++i) {
    RequireArrival(copy.At(i).Values(), list.At(i).Values());
  }
  return copy;
}

NamedValueBlock* FindProperty(PropertyList& list, const qo::kbl::String& name) {
  NamedValueBlock* const found = std::ranges::find_if(
      list, [&](const NamedValueBlock& entry) { return entry.GetName().CompareNoCase(name) == 0; });
  return found == list.End() ? nullptr : found;
}

void AppendProperty(PropertyList& list, NamedValueBlock& property) {
  if (list.Size() == list.Capacity()) Grow(list);
  list.PushBack({});
  list.At(list.Size() - 1).Swap(property);
}

void PutProperty(PropertyList& list, const NamedValueBlock& property) {
  NamedValueBlock copy(property);
  RequireArrival(copy.Values(), property.Values());
  if (NamedValueBlock* const stored = FindProperty(list, property.GetName())) {
    stored->Swap(copy);
  } else {
    AppendProperty(list, copy);
  }
}

bool RemoveProperty(PropertyList& list, const qo::kbl::String& name) {
  NamedValueBlock* entry = FindProperty(list, name);
  if (!entry) return false;
  for (; entry + 1 != list.End(); ++entry) entry->Swap(entry[1]);
  list.Erase(entry);
  return true;
}

}  // namespace rvl_1_0
