#pragma once

#include <cstdint>

#include "plugins/util/rvl_1_0_plugin/instances/ColumnInstance.h"

namespace rvl_1_0 {

// The block of rows that a column belongs to; each column of a file has its own, whereas
// those that the host builds may share one.
class I_submatrix : public ColumnInstance<> {
 public:
  using ColumnInstance::ColumnInstance;

  void GetValue(ValueBlock& block) override;
  uint32_t GetValueCount(Holdrix::IAttributeVu& attribute) override;
  // Passes "number_of_rows" on to the channel as a hint, so no host error comes of it.
  void SetValue(const ValueBlock& block) override;

  // That hint; 0 if there was none. The attribute itself reads as what the channel holds.
  int32_t GetAnnouncedRowCount() const noexcept { return announcedRowCount_; }

 private:
  int32_t announcedRowCount_ = 0;
};

}  // namespace rvl_1_0
