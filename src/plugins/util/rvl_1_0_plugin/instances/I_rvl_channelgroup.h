#pragma once

#include <cstdint>

#include "plugins/util/rvl_1_0_plugin/data/IGroupData.h"
#include "plugins/util/rvl_1_0_plugin/instances/DataInstance.h"

namespace rvl_1_0 {

// A group, with its relations "channels", "submatrices" and "root". Reading a stretch of a relation
// takes time in proportion to the stretch, however many columns there are.
class I_rvl_channelgroup : public DataInstance {
 public:
  using DataInstance::DataInstance;

  void GetValue(ValueBlock& block) override;
  uint32_t GetValueCount(Holdrix::IAttributeVu& attribute) override;
  void SetId(const qo::kbl::String& id) override;

 private:
  using Lookup = InstElem& (EntityElem::*)(const qo::kbl::String& id);

  IGroupData& GetData() override;

  void ReferToColumns(EntityElem& entity, Lookup find, ValueBlock& block);
  // A column that the host has built may lack one.
  bool HasAllSubmatrices();
  InstanceList CollectSubmatrices();

  uint32_t groupIndex_ = 0;
  uint32_t leadingSubmatrices_ = 0;  // so many columns, from the first on, are known to have one
};

}  // namespace rvl_1_0
