#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/ErrorCode.h"
#include "host/ToIntMsgVu.h"
#include "host/values/TypedValues.h"
#include "samplehost/Host.h"
#include "support/Checks.h"

namespace test {

// The base of every test that handles values. New buffers hold garbage, and by the time the derived
// fixture is gone all of them must be back with the host.
class HostFixture : public testing::Test {
 protected:
  HostFixture() { host_.SetFillPattern(0xA5); }
  ~HostFixture() override {
    host_.RefuseRequest(std::nullopt);
    EXPECT_EQ(host_.GetOutstandingBuffers(), outstandingBefore_);
  }

  samplehost::Host& host_ = samplehost::Host::Instance();

 private:
  const size_t outstandingBefore_ = host_.GetOutstandingBuffers();
};

// The code that `action` throws, bare or in a record; NoError if it throws nothing.
template <typename Action>
Holdrix::cErrCodeVu CodeOf(Action action) {
  try {
    action();
    return Holdrix::cErrCodeVu::NoError;
  } catch (Holdrix::cErrCodeVu code) {
    return code;
  } catch (const Holdrix::ToIntMsgVu& record) {
    return record.GetCode();
  }
}

// The text of the record that `action` throws.
template <typename Action>
std::u16string MessageOf(Action action) {
  return Text(Thrown<Holdrix::ToIntMsgVu>(action).GetText());
}

// Between records and vectors: `Record<double>({1, 2})`, `Elements<double>(record)`.
template <HostElement T>
TypedValues Record(const std::vector<T>& elements) {
  return {kHostTypeOf<T>, static_cast<int32_t>(elements.size()), elements.data()};
}

template <HostElement T>
std::vector<T> Elements(const TypedValuesBase& record) {
  const std::span<const T> elements = record.GetElements<T>();
  return {elements.begin(), elements.end()};
}

}  // namespace test
