#pragma once

#include "plugins/util/rvl_1_0_plugin/instances/ColumnInstance.h"
#include "plugins/util/rvl_1_0_plugin/instances/DataInstance.h"

namespace rvl_1_0 {

// A channel, with its "datatype" and its relations "group" and "local_columns".
class I_rvl_channel : public ColumnInstance<DataInstance> {
 public:
  using ColumnInstance::ColumnInstance;

  void GetValue(ValueBlock& block) override;
  uint32_t GetValueCount(Holdrix::IAttributeVu& attribute) override;

 private:
  IRvlBase& GetData() override { return GetChannelData(); }
};

}  // namespace rvl_1_0
