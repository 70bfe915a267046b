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
    ReferToColumns(EntityNamed(entities::kChannel), &EntityElem::FindOccupant, block);
  } else if (name.View() == attributes::kSubmatrices) {
    if (!HasAllSubmatrices()) return SetReferenceValues(CollectSubmatrices(), block);
    // A shared submatrix occupies only the last of its places.
    ReferToColumns(EntityNamed(entities::kSubmatrix), &EntityElem::FindInstance, block);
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
    return HasAllSubmatrices() ? columns : static_cast<uint32_t>(CollectSubmatrices().size());
  }
  if (name.View() == attributes::kRoot) {
    return EntityNamed(entities::kRoot).GetInstanceCount(nullptr);
  }
  return GetDataValueCount(name);
}

void I_rvl_channelgroup::SetId(const String& id) {
  groupIndex_ = ParseIndex(id);
  leadingSubmatrices_ = 0;
  DataInstance::SetId(id);
}

void I_rvl_channelgroup::ReferToColumns(EntityElem& entity, Lookup find, ValueBlock& block) {
  const auto instanceAt = [&](uint32_t channel) -> InstElem& {
    return (entity.*find)(FormatTwoIndexes(groupIndex_, channel));
  };
  SetReferenceValues(GetData().GetChannelCount(), instanceAt, block);
}

bool I_rvl_channelgroup::HasAllSubmatrices() {
  EntityElem& entity = EntityNamed(entities::kSubmatrix);
  const uint32_t columns = GetData().GetChannelCount();
  for (; leadingSubmatrices_ < columns; ++leadingSubmatrices_) {
    if (!entity.TryFindInstance(FormatTwoIndexes(groupIndex_, leadingSubmatrices_))) return false;
  }
  return true;
}

InstanceList I_rvl_channelgroup::CollectSubmatrices() {
  EntityElem& entity = EntityNamed(entities::kSubmatrix);
  InstanceList submatrices(GetData().GetChannelCount());
  for (uint32_t channel = 0; channel < submatrices.size(); ++channel) {
    submatrices[channel] = entity.TryFindInstance(FormatTwoIndexes(groupIndex_, channel));
  }
  std::erase(submatrices, nullptr);
  return submatrices;
}

}  // namespace rvl_1_0
