#include "plugins/util/rvl_1_0_plugin/instances/DataInstance.h"

#include <algorithm>

#include "plugins/util/rvl_1_0_plugin/HostObjects.h"
#include "plugins/util/rvl_1_0_plugin/ModelNames.h"
#include "plugins/util/rvl_1_0_plugin/values/CheckedCopies.h"

namespace rvl_1_0 {
namespace {

using qo::kbl::String;

void AppendCustomProperty(PropertyList& list, const String& name, TypedValues& value) {
  NamedValueBlock property(name, 0, 0, value.GetType());
  if (value.GetCount() > 0) {
    if (std::ranges::count(entities::kSequenceTypes, value.GetType()) > 0) {
      property.Values().Swap(value);
    } else {
      AssignValue(property.Values(), value.GetDouble());
    }
  }
  AppendProperty(list, property);
}

}  // namespace

void DataInstance::SetValue(const ValueBlock& block) { WriteAttributeToData(GetData(), block); }

void DataInstance::GetCustomProperties(PropertyList& list) {
  ReadCustomProperties(GetData(), list);
}

void DataInstance::SetCustomProperties(const PropertyList& list) {
  WriteCustomProperties(GetData(), list);
}

void DataInstance::SetCustomProperty(const NamedValueBlock& property) {
  GetData().SetProperty(property.GetName(), property.Values());
}

void DataInstance::GetDataValue(const String& name, ValueBlock& block) {
  if (name.View() == attributes::kName) return AssignValue(block.Values(), GetData().GetName());
  TypedValues property;
  GetData().GetProperty(name, property);
  if (block.GetStartIndex() == 0 && static_cast<int32_t>(block.GetCount()) >= property.GetCount()) {
    block.Values().Swap(property);
  } else {
    CopyRange(property, block.GetStartIndex(), block.GetCount(), block.Values());
  }
}

uint32_t DataInstance::GetDataValueCount(const String& name) {
  const IRvlBase& data = GetData();
  if (name.View() == attributes::kName) return 1;
  if (name.View() == attributes::kInstanceAttributes) return 0;
  TypedValues property;
  data.GetProperty(name, property);
  return static_cast<uint32_t>(property.GetCount());
}

void WriteAttributeToData(IRvlBase& data, const ValueBlock& block) {
  Holdrix::IAttributeVu& attribute = *block.GetAttribute();
  if (attribute.GetDataType() == HostDataType::Object) return;
  const String name = NameOf(attribute);
  if (block.GetStartIndex() == 0) return data.SetPropertyValue(name, block.Values());

  TypedValues property;
  data.GetProperty(name, property);
  property.SetRange(static_cast<uint32_t>(block.GetStartIndex()), block.Values());
  data.SetPropertyValue(name, property);
}

void WriteCustomProperties(IRvlBase& data, const PropertyList& list) {
  for (const NamedValueBlock& property : list) {
    data.SetProperty(property.GetName(), property.Values());
  }
}

void ReadCustomProperties(const IRvlBase& data, PropertyList& list) {
  list.Clear();
  list.Reserve(data.GetPropertyCount());
  for (uint32_t i = 0;; ++i) {
    String name;
    TypedValues value;
    if (!data.GetPropertyAt(i, name, value)) return;
    if (name.IsEmpty()) continue;
    if (value.GetType() == HostDataType::None) return;
    AppendCustomProperty(list, name, value);
  }
}

}  // namespace rvl_1_0
