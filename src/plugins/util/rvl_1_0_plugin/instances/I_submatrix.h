#pragma once

#include "plugins/util/rvl_1_0_plugin/instances/ColumnInstance.h"

namespace rvl_1_0 {

// The block of rows that a column belongs to; each column has its own.
class I_submatrix : public ColumnInstance<> {
 public:
  using ColumnInstance::ColumnInstance;

  void GetValue(ValueBlock& block) override;
  uint32_t GetValueCount(Holdrix::IAttributeVu& attribute) override;
  // Passes "number_of_rows" on to the channel as a hint, so no host error comes of it.
  void SetValue(const ValueBlock& block) override;
};

}  // namespace rvl_1_0
