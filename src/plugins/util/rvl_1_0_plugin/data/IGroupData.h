#pragma once

#include <cstdint>

#include "plugins/util/rvl_1_0_plugin/data/IChannelData.h"

namespace rvl_1_0 {

// One group of channels, which live as long as it does.
class IGroupData : public IRvlBase {
 public:
  // Appends a channel and stores its index; null, and no error, if the group takes no more.
  virtual IChannelData* AddChannel(const qo::kbl::String& name, HostDataType dataType,
                                   uint32_t& index) = 0;
  virtual uint32_t GetChannelCount() const = 0;
  virtual IChannelData* GetChannel(uint32_t index) = 0;
  virtual const IChannelData* GetChannelConst(uint32_t index) const = 0;
};

}  // namespace rvl_1_0
