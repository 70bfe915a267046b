#pragma once

#include <cstdint>

#include "plugins/util/rvl_1_0_plugin/data/IRvlBase.h"
#include "plugins/util/rvl_1_0_plugin/elements/InstElem.h"

namespace rvl_1_0 {

// What root, group and channel have in common: each stands for one object of the data source, which
// has their name, keeps their custom properties and answers for every attribute that they do not
// know themselves.
class DataInstance : public InstElem {
 public:
  using InstElem::InstElem;

  void SetValue(const ValueBlock& block) override;
  void TruncateValue(Holdrix::IAttributeVu&, uint32_t) override {}
  void GetCustomProperties(PropertyList& list) override;
  void SetCustomProperties(const PropertyList& list) override;
  void SetCustomProperty(const NamedValueBlock& property) override;

 protected:
  virtual IRvlBase& GetData() = 0;

  void GetDataValue(const qo::kbl::String& name, ValueBlock& block);
  uint32_t GetDataValueCount(const qo::kbl::String& name);
};

// Writes the block into the property that is named after its attribute. Relations are dropped.
void WriteAttributeToData(IRvlBase& data, const ValueBlock& block);

void WriteCustomProperties(IRvlBase& data, const PropertyList& list);
// Passes over properties without a name and ends at one without a type. Numbers of a type that has
// no kind of attribute in the model arrive as one double.
void ReadCustomProperties(const IRvlBase& data, PropertyList& list);

}  // namespace rvl_1_0
