#include "plugins/util/rvl_1_0_plugin/instances/I_rvl_channel.h"

#include "plugins/util/rvl_1_0_plugin/HostObjects.h"
#include "plugins/util/rvl_1_0_plugin/values/CheckedCopies.h"

namespace rvl_1_0 {

using qo::kbl::String;

void I_rvl_channel::GetValue(ValueBlock& block) {
  const IChannelData& channel = GetChannelData();
  const String name = NameOf(*block.GetAttribute());
  if (name.View() == attributes::kDataType) {
    const HostDataType type = SequenceStorageType(channel.GetDataType());
    AssignValue(block.Values(),
                DataTypeName(type == HostDataType::None ? HostDataType::Float64 : type));
  } else if (name.View() == attributes::kGroup) {
    ReferTo(&GetGroupInstance(), block);
  } else if (name.View() == attributes::kLocalColumns) {
    ReferTo(FindSibling(entities::kLocalColumn), block);
  } else {
    GetDataValue(name, block);
  }
}

uint32_t I_rvl_channel::GetValueCount(Holdrix::IAttributeVu& attribute) {
  GetChannelData();  // the channel must exist
  const String name = NameOf(attribute);
  if (name.View() == attributes::kDataType || name.View() == attributes::kGroup) return 1;
  if (name.View() == attributes::kLocalColumns) return FindSibling(entities::kLocalColumn) ? 1 : 0;
  return GetDataValueCount(name);
}

}  // namespace rvl_1_0
