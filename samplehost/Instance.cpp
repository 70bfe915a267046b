/*
 * Reads and writes the attributes and relations of one plug-in instance, addressed by name. Each
 * access resolves the name to an attribute through the entity that owns the handle, then exchanges
 * a ValueBlock with the plug-in object. Text access and relations build on this same path, with
 * relations being attributes whose values are handles.
 */
#include "samplehost/Instance.h"

#include <array>

#include "host/values/ValueBlock.h"
#include "samplehost/Entity.h"

using Holdrix::IPluginInstanceVu;
using qo::kbl::String;

namespace samplehost {

std::vector<Instance> Instance::ListOf(Holdrix::plugin::IInterface& object, const Values& handles) {
  std::vector<Instance> instances;
  for (IPluginInstanceVu* handle : handles.GetElements<IPluginInstanceVu*>()) {
    // The values release their handles when they are destroyed, so each Instance has to hold a
    // reference of its own.
    instances.emplace_back(object, Holdrix::PluginInstancePtr(handle));
  }
  return instances;
}

uint32_t Instance::Count(std::u16string_view attribute) const {
  return object_->GetValueCount(Handle(), AttributeOf(attribute));
}

Values Instance::Get(std::u16string_view attribute, int32_t start, uint32_t count) const {
  ValueBlock block(AttributeOf(attribute), start, count);
  object_->GetValue(Handle(), block);
  Values values;
  // Swapping moves the buffer, and with it the duty to release any handles, out of the block
  // without a copy that could come out empty.
  values.Swap(block.Values());
  return values;
}

void Instance::Set(std::u16string_view attribute, ValuesView values, int32_t start) const {
  ValueBlock block(AttributeOf(attribute), start, values.GetCount());
  // The block only shows the caller's buffer, which must therefore stay alive until SetValue
  // returns.
  values.ShowIn(block.Values());
  object_->SetValue(Handle(), block);
}

std::u16string Instance::GetText(std::u16string_view attribute) const {
  return std::u16string(Get(attribute, 1, 1).GetString().View());
}

void Instance::SetText(std::u16string_view attribute, std::u16string_view text) const {
  Set(attribute, std::array{String(text)});
}

std::vector<Instance> Instance::Follow(std::u16string_view relation) const {
  return ListOf(*object_, Get(relation));
}

Instance Instance::FollowFirst(std::u16string_view relation) const {
  const Values handles = Get(relation, 1, 1);
  // Checked before the handle is fetched, because an empty relation has no first element to wrap.
  if (handles.GetCount() < 1) throw Holdrix::cErrCodeVu::NoData;
  return {*object_, Holdrix::PluginInstancePtr(handles.GetObject())};
}

void Instance::Link(std::u16string_view relation, const Instance& target) const {
  // Starts count from 1, so with three targets linked the new one is written at 4, and in an empty
  // relation at 1.
  Set(relation, std::array{target.Handle()}, static_cast<int32_t>(Count(relation)) + 1);
}

std::u16string Instance::Key() const {
  String key;
  object_->GetInstanceKey(Handle(), key);
  return std::u16string(key.View());
}

Holdrix::IAttributeVu* Instance::AttributeOf(std::u16string_view name) const {
  // The cast is unchecked: it relies on the handle having been made for an entity of this host's
  // own model.
  return &(*static_cast<Entity*>(handle_->GetOwner()))[name];
}

}  // namespace samplehost
