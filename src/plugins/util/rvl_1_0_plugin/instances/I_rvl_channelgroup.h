#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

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
  IGroupData& GetData() override;

  void ReferToChannels(ValueBlock& block);
  void ReferToSubmatrices(ValueBlock& block);
  // The columns that have a submatrix, in order; one that the host has built may lack it. They are
  // looked up once, and again only for new columns or once the submatrix entity gives out an id.
  const std::vector<uint32_t>& ColumnsWithSubmatrix();
  void ForgetSubmatrices() noexcept;

  uint32_t groupIndex_ = 0;
  std::vector<uint32_t> submatrixColumns_;
  uint32_t scannedColumns_ = 0;  // so many columns, from the first on, are in that list or lack one
  uint64_t scannedGeneration_ = 0;  // the submatrix entity's when they were last looked up
};

}  // namespace rvl_1_0
