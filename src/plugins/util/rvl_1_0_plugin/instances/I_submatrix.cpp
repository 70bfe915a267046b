#include "plugins/util/rvl_1_0_plugin/instances/I_submatrix.h"

#include "host/ToIntMsgVu.h"
#include "plugins/util/rvl_1_0_plugin/HostObjects.h"
#include "plugins/util/rvl_1_0_plugin/values/CheckedCopies.h"

namespace rvl_1_0 {

using qo::kbl::String;

void I_submatrix::GetValue(ValueBlock& block) {
  GetGroupData();  // the group must exist
  const String name = NameOf(*block.GetAttribute());
  if (name.View() == attributes::kName) {
    AssignValue(block.Values(), GetChannelData().GetName());
  } else if (name.View() == attributes::kMeasurement) {
    ReferTo(&GetGroupInstance(), block);
  } else if (name.View() == attributes::kNumberOfRows) {
    AssignValue(block.Values(), static_cast<int32_t>(GetChannelData().GetValueCount()));
  } else if (name.View() == attributes::kLocalColumns) {
    ReferTo(FindSibling(entities::kLocalColumn), block);
  }
}

uint32_t I_submatrix::GetValueCount(Holdrix::IAttributeVu& attribute) {
  const String name = NameOf(attribute);
  if (name.View() == attributes::kLocalColumns) return FindSibling(entities::kLocalColumn) ? 1 : 0;
  return CountAmong(name, {attributes::kName, attributes::kMeasurement, attributes::kNumberOfRows});
}

void I_submatrix::SetValue(const ValueBlock& block) {
  try {
    IChannelData& channel = GetChannelData();
    const String name = BaseNameOf(*block.GetAttribute());
    if (name.View() == attributes::kNumberOfRows && block.GetStartIndex() == 0 &&
        block.Values().GetCount() == 1) {
      channel.ReservedSlot7(name, block.Values());
      announcedRowCount_ = block.Values().GetInt32();
    }
  } catch (Holdrix::cErrCodeVu) {
  } catch (const Holdrix::ToIntMsgVu&) {
  }
}

}  // namespace rvl_1_0
