#pragma once

#include <cstdint>
#include <deque>

#include "host/interfaces/HostInterfaces.h"
#include "host/values/NamedValueBlock.h"
#include "host/values/ValueBlock.h"
#include "samplehost/HostObject.h"

namespace samplehost {

// Asks for several attributes of an instance at once and keeps the answers, with the instance's
// custom properties. It owns the handles among the answers.
class ValueSink final : public HostObject<Holdrix::IValueSinkVu> {
 public:
  ~ValueSink() { ReleaseAnswers(); }

  void Request(Holdrix::IAttributeVu& attribute, int32_t start = 1, uint32_t count = INT32_MAX);

  // In the order of the requests.
  const CoTaskVector<ValueBlock>& Answers() const { return answers_; }
  const std::deque<NamedValueBlock>& CustomProperties() const { return properties_; }

  void AddCustomProperty(const qo::kbl::String& name, const TypedValues& values) override;
  void ClearCustomProperties() override { properties_.clear(); }
  void GetRequests(CoTaskVector<ValueBlock>& out) override { out = requests_; }
  void SetValues(CoTaskVector<ValueBlock>& blocks) override;

 private:
  void ReleaseAnswers();

  CoTaskVector<ValueBlock> requests_;
  CoTaskVector<ValueBlock> answers_;
  std::deque<NamedValueBlock> properties_;
};

}  // namespace samplehost
