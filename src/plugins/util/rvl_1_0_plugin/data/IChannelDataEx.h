/*
 * Extends the column interface with reads into plain arrays, one method for each of seven value
 * types and one for the flags. The caller picks the method by element type, and positions are
 * unsigned 64-bit here, unlike the signed 32-bit ones of GetValues.
 */
#pragma once

#include <cstdint>

#include "host/time/Timestamp.h"
#include "plugins/util/rvl_1_0_plugin/data/IChannelData.h"

// A channel that can also copy rows into the caller's array of `count` elements. `got` becomes the
// number copied.
class IChannelDataEx : public rvl_1_0::IChannelData {
 public:
  virtual void ReadStrings(uint64_t start, uint64_t count, uint64_t& got,
                           qo::kbl::String* out) const = 0;
  virtual void ReadTimes(uint64_t start, uint64_t count, uint64_t& got, Timestamp* out) const = 0;
  virtual void ReadDoubles(uint64_t start, uint64_t count, uint64_t& got, double* out) const = 0;
  virtual void ReadFloats(uint64_t start, uint64_t count, uint64_t& got, float* out) const = 0;
  virtual void ReadInt64s(uint64_t start, uint64_t count, uint64_t& got, int64_t* out) const = 0;
  virtual void ReadInt32s(uint64_t start, uint64_t count, uint64_t& got, int32_t* out) const = 0;
  virtual void ReadInt16s(uint64_t start, uint64_t count, uint64_t& got, int16_t* out) const = 0;
  // Flags have their own count, GetFlagCount, which is separate from GetValueCount.
  virtual void ReadFlags(uint64_t start, uint64_t count, uint64_t& got, int16_t* out) const = 0;
};
