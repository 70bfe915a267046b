#pragma once

#include <cstdint>

#include "plugins/util/rvl_1_0_plugin/elements/InstElem.h"

namespace rvl_1_0 {

// A remark on the file. It cannot be changed, and has no values once the file has lost it.
class I_Register_Comment : public InstElem {
 public:
  using InstElem::InstElem;

  void GetValue(ValueBlock& block) override;
  uint32_t GetValueCount(Holdrix::IAttributeVu& attribute) override;
  void SetValue(const ValueBlock&) override {}
  void SetId(const qo::kbl::String& id) override;

 private:
  uint32_t index_ = 0;
};

}  // namespace rvl_1_0
