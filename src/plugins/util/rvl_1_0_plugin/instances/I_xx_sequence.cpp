#include "plugins/util/rvl_1_0_plugin/instances/I_xx_sequence.h"

#include "plugins/util/rvl_1_0_plugin/HostObjects.h"

namespace rvl_1_0 {
namespace {

constexpr uint32_t kLinearParameterCount = 2;  // start and step

}  // namespace

IChannelData* I_xx_sequence::ChannelFor(Holdrix::IAttributeVu& attribute) {
  GetGroupData();  // the group must exist
  return BaseNameOf(attribute).View() == attributes::kValues ? &GetChannelData() : nullptr;
}

void I_xx_sequence::GetValue(ValueBlock& block) {
  if (const IChannelData* const channel = ChannelFor(*block.GetAttribute())) {
    channel->GetValues(block.GetStartIndex(), RowCountOf(block), block.Values());
  }
}

uint32_t I_xx_sequence::GetValueCount(Holdrix::IAttributeVu& attribute) {
  const IChannelData* const channel = ChannelFor(attribute);
  if (!channel) return 0;
  return channel->IsImplicitLinear() ? kLinearParameterCount : channel->GetValueCount();
}

void I_xx_sequence::SetValue(const ValueBlock& block) {
  if (IChannelData* const channel = ChannelFor(*block.GetAttribute())) {
    channel->SetValues(block.GetStartIndex(), RowCountOf(block), block.Values());
  }
}

void I_xx_sequence::TruncateValue(Holdrix::IAttributeVu& attribute, uint32_t) {
  if (const IChannelData* const channel = ChannelFor(attribute)) channel->GetValueCount();
}

}  // namespace rvl_1_0
