#pragma once

#include <cstdint>

#include "host/values/TypedValues.h"

// A record for whose copy the host gives no buffer ends up empty, without an error. The model would
// take that for an attribute without values, so all its copies are made or checked here, and throw
// cErrCodeVu::OutOfMemory instead.
namespace rvl_1_0 {

// Throws unless `copy` holds the `count` values of `type` that were put into it. Blobs are not
// missed: no record can copy them.
void RequireArrival(const TypedValues& copy, HostDataType type, int32_t count);

inline void RequireArrival(const TypedValues& copy, const TypedValues& original) {
  RequireArrival(copy, original.GetType(), original.GetCount());
}

// `out` becomes this one value.
template <HostElement T>
void AssignValue(TypedValues& out, const T& value) {
  out = value;
  RequireArrival(out, kHostTypeOf<T>, 1);
}

// `out` becomes a copy of up to `count` values. Throws OutOfRange for a start beyond the source.
void CopyRange(const TypedValuesBase& source, int32_t start, uint32_t count, TypedValues& out);

}  // namespace rvl_1_0
