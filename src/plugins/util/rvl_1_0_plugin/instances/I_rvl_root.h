#pragma once

#include "plugins/util/rvl_1_0_plugin/elements/OccupantCache.h"
#include "plugins/util/rvl_1_0_plugin/instances/DataInstance.h"

namespace rvl_1_0 {

// The file, with its relations "channelgroups" and "registercomments". Reading a stretch of one
// takes time in proportion to the stretch, however many groups there are.
class I_rvl_root : public DataInstance {
 public:
  using DataInstance::DataInstance;

  void GetValue(ValueBlock& block) override;
  uint32_t GetValueCount(Holdrix::IAttributeVu& attribute) override;

 private:
  IRvlBase& GetData() override;

  OccupantCache groups_;
  OccupantCache registerComments_;
};

}  // namespace rvl_1_0
