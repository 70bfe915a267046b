#pragma once

#include "plugins/util/rvl_1_0_plugin/instances/ColumnInstance.h"

namespace rvl_1_0 {

// How the values of a column are represented. Of its attributes only the flags can be written.
class I_localcolumn : public ColumnInstance<> {
 public:
  using ColumnInstance::ColumnInstance;

  void GetValue(ValueBlock& block) override;
  uint32_t GetValueCount(Holdrix::IAttributeVu& attribute) override;
  void SetValue(const ValueBlock& block) override;

 private:
  InstElem* FindSequence();
};

}  // namespace rvl_1_0
