/*
 * Collects the requests for a bulk read, then takes over the blocks that come back as answers.
 */
#include "samplehost/ValueSink.h"

#include "samplehost/Values.h"

namespace samplehost {

void ValueSink::Request(Holdrix::IAttributeVu& attribute, int32_t start, uint32_t count) {
  requests_.PushBack(ValueBlock(&attribute, start, count));
}

void ValueSink::AddCustomProperty(const qo::kbl::String& name, const TypedValues& values) {
  CopyValues(values, properties_.emplace_back(name, 0, 0).Values());
}

void ValueSink::SetValues(CoTaskVector<ValueBlock>& blocks) {
  // The old handles are released before the swap, which would otherwise pass them unreleased to
  // the caller.
  ReleaseAnswers();
  answers_.Swap(blocks);
}

void ValueSink::ReleaseAnswers() {
  for (ValueBlock& answer : answers_) answer.Values().ReleaseObjects();
  answers_.Clear();
}

}  // namespace samplehost
