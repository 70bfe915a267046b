#pragma once

#include <cstdint>
#include <iterator>
#include <ranges>

#include "host/ErrorCode.h"
#include "host/values/TypedValues.h"

// A copy of a TypedValues record comes out empty, without an error, when the host has no buffer for
// it. With these the sample host never makes such a copy.
namespace samplehost {

// Values that were read. They can only be moved, and own the handles among them.
class Values final : public TypedValues {
 public:
  Values() = default;
  Values(Values&& other) noexcept : TypedValues() { Swap(other); }
  Values& operator=(Values&& other) noexcept {
    Swap(other);
    return *this;
  }
  ~Values() { ReleaseObjects(); }
};

// Values that are to be written: a view of a record, or of a vector, array or span of elements,
// which must outlive it.
class ValuesView {
 public:
  ValuesView() = default;
  ValuesView(const TypedValues& record)
      : type_(record.GetType()), count_(record.GetCount()), data_(record.GetData()) {}
  template <std::ranges::contiguous_range Range>
  requires HostElement<std::ranges::range_value_t<Range>> ValuesView(const Range& elements)
      : type_(kHostTypeOf<std::ranges::range_value_t<Range>>),
        count_(static_cast<int32_t>(std::size(elements))),
        data_(std::data(elements)) {}

  uint32_t GetCount() const { return static_cast<uint32_t>(count_); }

  // Makes a record show these values. It must only be read.
  void ShowIn(TypedValues& record) const {
    record.AttachBuffer(type_, count_, const_cast<void*>(data_));
  }

 private:
  HostDataType type_ = HostDataType::None;
  int32_t count_ = 0;
  const void* data_ = nullptr;
};

// An assignment that throws OutOfMemory where the plain one would leave `target` empty.
inline void CopyValues(const TypedValues& source, TypedValues& target) {
  target = source;
  if (target.GetCount() != source.GetCount()) throw Holdrix::cErrCodeVu::OutOfMemory;
}

}  // namespace samplehost
