#pragma once

#include "plugins/util/rvl_1_0_plugin/instances/ColumnInstance.h"

namespace rvl_1_0 {

// The "values" of a column, in any of the seven sequence entities.
class I_xx_sequence : public ColumnInstance<> {
 public:
  using ColumnInstance::ColumnInstance;

  void GetValue(ValueBlock& block) override;
  uint32_t GetValueCount(Holdrix::IAttributeVu& attribute) override;
  void SetValue(const ValueBlock& block) override;
  // Changes nothing: a channel never loses rows.
  void TruncateValue(Holdrix::IAttributeVu& attribute, uint32_t newCount) override;

 private:
  // Null for any attribute but "values".
  IChannelData* ChannelFor(Holdrix::IAttributeVu& attribute);
};

}  // namespace rvl_1_0
