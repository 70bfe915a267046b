#pragma once

#include <algorithm>
#include <cstdint>

#include "host/values/TypedValuesGuard.h"

// The frame of every read of a channel with `total` rows: clips the request, has `read(start,
// count, got, elements)` fill a new buffer of `type`, and keeps what it got. A negative count asks
// for all.
template <typename Read>
void ReadChannelRows(int32_t start, int32_t count, uint32_t total, HostDataType type,
                     TypedValues& out, Read read) {
  if (start < 0 || static_cast<uint32_t>(start) > total) throw Holdrix::cErrCodeVu::OutOfRange;
  const uint32_t rows = std::min(
      {static_cast<uint32_t>(count), total - static_cast<uint32_t>(start), uint32_t{INT32_MAX}});
  if (rows == 0) return;

  TypedValuesGuard buffer(out, type, static_cast<int32_t>(rows));
  uint64_t got = 0;
  read(static_cast<uint64_t>(start), uint64_t{rows}, got, buffer.GetData());
  buffer.Commit(static_cast<int32_t>(got));
}
