#include "plugins/util/rvl_1_0_plugin/instances/I_Register_Comment.h"

#include "plugins/util/rvl_1_0_plugin/HostObjects.h"
#include "plugins/util/rvl_1_0_plugin/ModelNames.h"
#include "plugins/util/rvl_1_0_plugin/data/IRootData.h"
#include "plugins/util/rvl_1_0_plugin/elements/InstanceId.h"
#include "plugins/util/rvl_1_0_plugin/elements/Relations.h"
#include "plugins/util/rvl_1_0_plugin/values/CheckedCopies.h"

namespace rvl_1_0 {

using qo::kbl::String;

void I_Register_Comment::GetValue(ValueBlock& block) {
  const IRegisterCommentData* const comment = GetRootData().GetRegisterComment(index_);
  if (!comment) return;
  const String name = NameOf(*block.GetAttribute());
  if (name.View() == attributes::kName) {
    AssignValue(block.Values(), comment->GetName());
  } else if (name.View() == attributes::kDescription) {
    AssignValue(block.Values(), comment->GetDescription());
  } else if (name.View() == attributes::kIndex) {
    AssignValue(block.Values(), comment->GetIndex());
  } else if (name.View() == attributes::kRoot) {
    SetReferenceValues(EntityNamed(entities::kRoot), block);
  }
}

uint32_t I_Register_Comment::GetValueCount(Holdrix::IAttributeVu& attribute) {
  if (!GetRootData().GetRegisterComment(index_)) return 0;
  return CountAmong(NameOf(attribute), {attributes::kName, attributes::kDescription,
                                        attributes::kIndex, attributes::kRoot});
}

void I_Register_Comment::SetId(const String& id) {
  index_ = ParseIndex(id);
  InstElem::SetId(id);
}

}  // namespace rvl_1_0
