#pragma once

#include <algorithm>
#include <cstdint>
#include <span>
#include <variant>
#include <vector>

#include "host/ErrorCode.h"
#include "host/values/TypedValues.h"

// The values and flags of one channel that wait for the next flush. Element i is pending row i.
//
// A read must start at an element and a write at an element or the end, or it throws OutOfRange.
// Appending takes amortised constant time for each value.
class ChannelValueStore {
 public:
  // Of no type: all that concerns values throws TypeMismatch.
  ChannelValueStore() = default;
  // Throws TypeMismatch for a type that no column has.
  explicit ChannelValueStore(HostDataType type);

  HostDataType GetType() const noexcept { return type_; }
  uint32_t GetCount() const;
  uint32_t GetFlagCount() const noexcept { return static_cast<uint32_t>(flags_.size()); }
  // Drops the values and the flags.
  void Clear();

  // Calls `visit` with a span of the pending values.
  template <typename Visitor>
  void Visit(Visitor visit) const {
    VisitArray(*this, [&](const auto& array) { visit(std::span(array)); });
  }
  std::span<const int16_t> Flags() const noexcept { return flags_; }

  // T is the store's own type, or these throw TypeMismatch.
  template <typename T>
  void ReadValues(uint64_t start, uint64_t count, uint64_t& got, T* out) const {
    const auto* array = std::get_if<std::vector<T>>(&values_);
    if (!array) throw Holdrix::cErrCodeVu::TypeMismatch;
    ReadRange(*array, start, count, got, out);
  }
  void ReadFlags(uint64_t start, uint64_t count, uint64_t& got, int16_t* out) const {
    ReadRange(flags_, start, count, got, out);
  }

  // Takes `count` elements of a record from `first` on. Numbers of another type are converted, for
  // an integer channel only if every one fits exactly, for a float channel only if every finite one
  // lies within its range; anything else throws TypeMismatch and stores nothing.
  void WriteValues(uint64_t start, const TypedValues& values, uint32_t first, uint32_t count);
  void WriteFlags(uint64_t start, std::span<const int16_t> flags) {
    WriteRange(flags_, start, flags);
  }

 private:
  template <typename Self, typename Visitor>
  static void VisitArray(Self& self, Visitor visit) {
    if (self.type_ == HostDataType::None) throw Holdrix::cErrCodeVu::TypeMismatch;
    std::visit(visit, self.values_);
  }

  template <typename T>
  static void ReadRange(const std::vector<T>& array, uint64_t start, uint64_t count, uint64_t& got,
                        T* out) {
    if (start >= array.size()) throw Holdrix::cErrCodeVu::OutOfRange;
    got = std::min<uint64_t>(count, array.size() - start);
    std::copy_n(&array[start], got, out);
  }

  // Appends first, so that a memory shortage adds no row at all.
  template <typename T>
  static void WriteRange(std::vector<T>& array, uint64_t start, std::span<const T> in) {
    if (start > array.size()) throw Holdrix::cErrCodeVu::OutOfRange;
    const size_t overwritten = std::min<size_t>(in.size(), array.size() - start);
    const std::span<const T> appended = in.subspan(overwritten);
    array.insert(array.end(), appended.begin(), appended.end());
    std::copy_n(in.data(), overwritten, array.data() + start);
  }

  HostDataType type_ = HostDataType::None;
  std::variant<std::vector<int16_t>, std::vector<int32_t>, std::vector<int64_t>, std::vector<float>,
               std::vector<double>, std::vector<Timestamp>, std::vector<qo::kbl::String>>
      values_;
  std::vector<int16_t> flags_;
};
