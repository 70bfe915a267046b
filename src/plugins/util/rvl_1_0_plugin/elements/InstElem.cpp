/*
 * Supplies the default behaviour of an instance, which knows its entity and leaves its id to it.
 * GetId and SetId pass through the entity's id tables, and the file's data and other entities are
 * reached through the entity's GlobalObj. Values are read block by block with the derived class's
 * GetValue, whereas writing is refused unless a derived class overrides it.
 */
#include "plugins/util/rvl_1_0_plugin/elements/InstElem.h"

#include <algorithm>

#include "plugins/util/rvl_1_0_plugin/GlobalObj.h"
#include "plugins/util/rvl_1_0_plugin/elements/EntityElem.h"
#include "plugins/util/rvl_1_0_plugin/elements/PluginInstanceImp.h"

namespace rvl_1_0 {

using Holdrix::cErrCodeVu;
using qo::kbl::String;

void InstElem::GetValues(std::span<ValueBlock* const> blocks) {
  for (ValueBlock* block : blocks) GetValue(*block);
}

String& InstElem::GetId(String& out) { return entity_.GetInstanceKey(out, *this); }

void InstElem::CopyFrom(Holdrix::IValueSourceVu& source) {
  for (ValueBlock block; source.NextValue(block) != 0;) SetValue(block);
  PropertyList properties;
  source.GetCustomProperties(properties);
  // A source without custom properties does not reach SetCustomProperties, so an override there
  // never sees an empty list from here.
  if (!properties.IsEmpty()) SetCustomProperties(properties);
}

void InstElem::SetValue(const ValueBlock&) { throw cErrCodeVu::NotSupported; }

void InstElem::TruncateValue(Holdrix::IAttributeVu&, uint32_t) { throw cErrCodeVu::NotSupported; }

void InstElem::SetId(const String& id) { entity_.SetInstanceKey(id, this); }

void InstElem::DeleteCustomProperty(const String&) { throw cErrCodeVu::NotSupported; }

Holdrix::IPluginInstanceVu* InstElem::CreateHandle() {
  // The address is taken as an InstElem pointer, which is the type that ToInstElem casts it back
  // to. An entity without a host entity throws UnknownEntity before a handle is made.
  return PluginInstanceImp::Create(reinterpret_cast<uint64_t>(this), &entity_.GetHostEntity());
}

IRootData& InstElem::GetRootData() { return entity_.GetGlobalObj().GetRootData(); }

EntityElem& InstElem::EntityNamed(const String& name) {
  return entity_.GetGlobalObj().GetEntity(name);
}

uint32_t InstElem::CountAmong(const String& name,
                              std::initializer_list<std::u16string_view> singleValued) {
  return static_cast<uint32_t>(std::ranges::count(singleValued, name.View()));
}

}  // namespace rvl_1_0
