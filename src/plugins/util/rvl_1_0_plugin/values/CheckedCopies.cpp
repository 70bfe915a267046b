#include "plugins/util/rvl_1_0_plugin/values/CheckedCopies.h"

#include <algorithm>

namespace rvl_1_0 {

using Holdrix::cErrCodeVu;

void RequireArrival(const TypedValues& copy, HostDataType type, int32_t count) {
  if (copy.GetCount() < count && DataTypeSize(type) > 0) throw cErrCodeVu::OutOfMemory;
}

void CopyRange(const TypedValuesBase& source, int32_t start, uint32_t count, TypedValues& out) {
  if (start > source.GetCount()) throw cErrCodeVu::OutOfRange;
  const auto taken = static_cast<int32_t>(std::min<int64_t>(count, source.GetCount() - start));
  if (taken == 0) return out.ClearUnlessWriting();
  out.SetArray(source.GetType(), TypedValues::ElementAddress(source, static_cast<uint32_t>(start)),
               taken);
  RequireArrival(out, source.GetType(), taken);
}

}  // namespace rvl_1_0
