#pragma once

#include "host/ErrorCode.h"
#include "host/values/TypedValues.h"

namespace samplehost {

// An assignment that throws OutOfMemory where the plain one would quietly leave `target` empty.
inline void CopyValues(const TypedValues& source, TypedValues& target) {
  target = source;
  if (target.GetCount() != source.GetCount()) throw Holdrix::cErrCodeVu::OutOfMemory;
}

}  // namespace samplehost
