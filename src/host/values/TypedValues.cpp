/*
 * Fills a record either by copying an array, which leads through SetArray to CopyToNewBuffer, or
 * by adopting the caller's buffer through Take.
 */
#include "host/values/TypedValues.h"

#include "host/HostAccess.h"
#include "host/values/TypedValuesBuffer.h"

TypedValues::TypedValues(HostDataType type, int32_t count, void* data, bool adopt) {
  if (adopt) {
    Take(type, count, count > 0 ? data : nullptr, Ownership::Owned);
    if (count <= 0 && data) VuDelete(type, data);  // not kept, so not to be lost
  } else {
    SetArray(type, data, count);
  }
}

TypedValues::TypedValues(const TypedValues& other) : TypedValuesBase() {
  // An empty source passes on its type without a request for a buffer.
  if (other.GetCount() < 1) {
    Take(other.GetType(), 0, nullptr, Ownership::Owned);
  } else {
    *this = other;
  }
}

TypedValues& TypedValues::operator=(const TypedValues& other) {
  // During a direct write the assignment is silently ignored.
  if (this != &other && !IsWriting()) SetArray(other.GetType(), other.GetData(), other.GetCount());
  return *this;
}

void TypedValues::SetArray(HostDataType type, const void* data, int32_t count) {
  // None must be handled first: its size is 0, so the check below would ignore it instead of
  // clearing.
  if (type == HostDataType::None) {
    Clear();
  } else if (!IsWriting() && DataTypeSize(type) > 0) {
    CopyToNewBuffer(type, data, count);
  }
}

void TypedValues::GetRangeInto(uint32_t start, uint32_t count, TypedValuesBuffer& target) const {
  target.Refill([&] { CopyRangeTo(start, count, target); });
}
