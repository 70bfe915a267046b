#pragma once

#include <cstdint>
#include <deque>

#include "host/interfaces/HostInterfaces.h"
#include "host/values/NamedValueBlock.h"
#include "host/values/ValueBlock.h"
#include "samplehost/HostObject.h"

namespace samplehost {

// The values and custom properties with which an instance is to be filled, for one use. It copies
// what it is given, but holds no references: handles among the values must outlive it.
class ValueSource final : public HostObject<Holdrix::IValueSourceVu> {
 public:
  void Add(Holdrix::IAttributeVu& attribute, const TypedValues& values, int32_t start = 1);
  void AddCustomProperty(const qo::kbl::String& name, const TypedValues& values);

  uint32_t NextValue(ValueBlock& block) override;
  void GetCustomProperties(CoTaskVector<NamedValueBlock>& out) override;

 private:
  std::deque<ValueBlock> blocks_;
  std::deque<NamedValueBlock> properties_;
};

}  // namespace samplehost
