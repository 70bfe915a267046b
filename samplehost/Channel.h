#pragma once

#include <cstdint>
#include <span>
#include <utility>

#include "samplehost/Instance.h"
#include "samplehost/Values.h"

namespace samplehost {

// The flags of a cell.
inline constexpr int16_t kHasValue = 15;
inline constexpr int16_t kNoValue = 0;

// Consecutive rows of a channel.
struct Slice {
  uint32_t Size() const { return static_cast<uint32_t>(values.GetCount()); }
  bool HasValue(uint32_t index) const { return flags.GetInt16At(index) != kNoValue; }

  Values values;
  Values flags;
};

// An instance of rvl_channel, seen as a column. Rows count from 0.
class Channel : public Instance {
 public:
  explicit Channel(Instance instance) : Instance(std::move(instance)) {}

  // The flags are in the local column, the values in its sequence.
  Instance LocalColumn() const { return FollowFirst(u"local_columns"); }
  Instance Sequence() const { return LocalColumn().FollowFirst(u"values"); }

  uint32_t RowCount() const { return Sequence().Count(u"values"); }
  // Up to `count` rows.
  Slice Read(uint32_t firstRow = 0, uint32_t count = kAll) const;

  // `flags` has one for each value, or none if all cells have a value. A Write that has failed can
  // be repeated, whereas an Append may have added its values.
  void Write(uint32_t firstRow, ValuesView values, std::span<const int16_t> flags = {}) const;
  void Append(ValuesView values, std::span<const int16_t> flags = {}) const {
    Write(RowCount(), values, flags);
  }
};

}  // namespace samplehost
