#include "plugins/util/rvl_1_0_plugin/instances/I_rvl_root.h"

#include "plugins/util/rvl_1_0_plugin/HostObjects.h"
#include "plugins/util/rvl_1_0_plugin/ModelNames.h"
#include "plugins/util/rvl_1_0_plugin/data/IRootData.h"
#include "plugins/util/rvl_1_0_plugin/elements/Relations.h"

namespace rvl_1_0 {
namespace {

// Only the stretch that the block asks for is looked up.
void ReferToFirst(EntityElem& entity, uint32_t count, OccupantCache& occupants, ValueBlock& block) {
  const auto occupantAt = [&](uint32_t index) -> InstElem& { return occupants.At(entity, index); };
  SetReferenceValues(count, occupantAt, block);
}

}  // namespace

IRvlBase& I_rvl_root::GetData() { return GetRootData(); }

void I_rvl_root::GetValue(ValueBlock& block) {
  const IRootData& file = GetRootData();
  const qo::kbl::String name = NameOf(*block.GetAttribute());
  if (name.View() == attributes::kGroups) {
    ReferToFirst(EntityNamed(entities::kGroup), file.GetGroupCount(), groups_, block);
  } else if (name.View() == attributes::kRegisterComments) {
    ReferToFirst(EntityNamed(entities::kRegisterComment), file.GetRegisterCommentCount(),
                 registerComments_, block);
  } else {
    GetDataValue(name, block);
  }
}

uint32_t I_rvl_root::GetValueCount(Holdrix::IAttributeVu& attribute) {
  const qo::kbl::String name = NameOf(attribute);
  if (name.View() == attributes::kGroups) return GetRootData().GetGroupCount();
  if (name.View() == attributes::kRegisterComments) return GetRootData().GetRegisterCommentCount();
  return GetDataValueCount(name);
}

}  // namespace rvl_1_0
