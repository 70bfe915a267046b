#pragma once

#include <cstdint>

#include "plugins/util/rvl_1_0_plugin/data/IRvlBase.h"

namespace rvl_1_0 {

// The flags of a row that holds a value, and of one that holds none.
inline constexpr int16_t kFlagValid = 15;
inline constexpr int16_t kFlagNoValue = 0;

// One column: a value and a 16-bit flag for each row.
//
// A read delivers the rows from `start` on that exist, `count` at the most. If there are none it
// leaves `out` untouched; a start beyond the number of values throws cErrCodeVu::OutOfRange.
class IChannelData : public IRvlBase {
 public:
  virtual uint32_t GetValueCount() const = 0;
  // Whether the values are just a start and a step.
  virtual bool IsImplicitLinear() const = 0;
  // None if the values cannot be read.
  virtual HostDataType GetDataType() const = 0;
  virtual void GetValues(int32_t start, int32_t count, TypedValues& out) const = 0;
  virtual uint32_t GetFlagCount() const = 0;
  virtual void GetFlags(int32_t start, int32_t count, TypedValues& out) const = 0;
  virtual void SetValues(int32_t start, int32_t count, const TypedValues& values) = 0;
  virtual void SetFlags(int32_t start, int32_t count, const TypedValues& flags) = 0;
};

}  // namespace rvl_1_0
