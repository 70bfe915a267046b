#include "plugins/util/rvl_1_0_plugin/instances/I_rvl_channelgroup.h"

#include "plugins/util/rvl_1_0_plugin/HostObjects.h"
#include "plugins/util/rvl_1_0_plugin/ModelNames.h"
#include "plugins/util/rvl_1_0_plugin/data/IRootData.h"
#include "plugins/util/rvl_1_0_plugin/elements/InstanceId.h"
#include "plugins/util/rvl_1_0_plugin/elements/Relations.h"

namespace rvl_1_0 {

using qo::kbl::String;

IGroupData& I_rvl_channelgroup::GetData() { return *GetRootData().GetGroup(groupIndex_); }

void I_rvl_channelgroup::GetValue(ValueBlock& block) {
  GetData();  // the group must exist
  const String name = NameOf(*block.GetAttribute());
  if (name.View() == attributes::kChannels) {
    ReferToChannels(block);
  } else if (name.View() == attributes::kSubmatrices) {
    ReferToSubmatrices(block);
  } else if (name.View() == attributes::kRoot) {
    SetReferenceValues(EntityNamed(entities::kRoot), block);
  } else {
    GetDataValue(name, block);
  }
}

uint32_t I_rvl_channelgroup::GetValueCount(Holdrix::IAttributeVu& attribute) {
  const uint32_t columns = GetData().GetChannelCount();
  const String name = NameOf(attribute);
  if (name.View() == attributes::kChannels) return columns;
  if (name.View() == attributes::kSubmatrices) {
    return static_cast<uint32_t>(ColumnsWithSubmatrix().size());
  }
  if (name.View() == attributes::kRoot) {
    return EntityNamed(entities::kRoot).GetInstanceCount(nullptr);
  }
  return GetDataValueCount(name);
}

void I_rvl_channelgroup::SetId(const String& id) {
  groupIndex_ = ParseIndex(id);
  ForgetSubmatrices();
  DataInstance::SetId(id);
}

void I_rvl_channelgroup::ReferToChannels(ValueBlock& block) {
  EntityElem& entity = EntityNamed(entities::kChannel);
  const auto instanceAt = [&](uint32_t channel) -> InstElem& {
    return entity.FindOccupant(FormatTwoIndexes(groupIndex_, channel));
  };
  SetReferenceValues(GetData().GetChannelCount(), instanceAt, block);
}

void I_rvl_channelgroup::ReferToSubmatrices(ValueBlock& block) {
  EntityElem& entity = EntityNamed(entities::kSubmatrix);
  const std::vector<uint32_t>& columns = ColumnsWithSubmatrix();
  // A shared submatrix occupies only the last of its places.
  const auto instanceAt = [&](uint32_t index) -> InstElem& {
    return entity.FindInstance(FormatTwoIndexes(groupIndex_, columns[index]));
  };
  SetReferenceValues(static_cast<uint32_t>(columns.size()), instanceAt, block);
}

const std::vector<uint32_t>& I_rvl_channelgroup::ColumnsWithSubmatrix() {
  EntityElem& entity = EntityNamed(entities::kSubmatrix);
  const uint32_t columns = GetData().GetChannelCount();
  // An id given out may have given a column that had none its submatrix.
  if (entity.GetGeneration() != scannedGeneration_ || columns < scannedColumns_) {
    ForgetSubmatrices();
  }
  for (; scannedColumns_ < columns; ++scannedColumns_) {
    if (entity.TryFindInstance(FormatTwoIndexes(groupIndex_, scannedColumns_))) {
      submatrixColumns_.push_back(scannedColumns_);
    }
  }
  scannedGeneration_ = entity.GetGeneration();
  return submatrixColumns_;
}

void I_rvl_channelgroup::ForgetSubmatrices() noexcept {
  submatrixColumns_.clear();
  scannedColumns_ = 0;
}

}  // namespace rvl_1_0
