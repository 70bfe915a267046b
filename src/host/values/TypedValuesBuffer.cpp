#include "host/values/TypedValuesBuffer.h"

#include <algorithm>
#include <utility>

#include "common/ScopeGuard.h"

TypedValuesBuffer& TypedValuesBuffer::operator=(const TypedValuesBuffer& other) {
  if (this != &other) SetArray(other.GetType(), other.GetData(), other.GetCount());
  return *this;
}

void TypedValuesBuffer::SetArray(HostDataType type, const void* data, int32_t count) {
  if (IsWriting()) return;
  count = std::max(count, 0);
  if (Fits(type, count) && (data || count == 0)) {
    uint32_t copied = 0;  // after a failure, the rest are stale
    const ScopeGuard commit([&] { CommitWrite(static_cast<int32_t>(copied)); });
    CopyElements(type, OpenHeldBuffer(count), data, static_cast<uint32_t>(count), &copied);
  } else {
    Refill([&] { CopyToNewBuffer(type, data, count); });
  }
}

void* TypedValuesBuffer::AllocateForWrite(HostDataType type, int32_t count) {
  if (Fits(type, count)) return OpenHeldBuffer(std::max(count, 0));
  void* const buffer = OpenNewBuffer(type, count);
  if (buffer) capacity_ = count;
  return buffer;
}

bool TypedValuesBuffer::AttachBuffer(HostDataType type, int32_t count, int32_t capacity, void* data,
                                     bool notOwned) {
  if (!Take(type, count, data, notOwned ? Ownership::NotOwned : Ownership::Owned)) return false;
  capacity_ = std::max(count, capacity);
  return true;
}

void TypedValuesBuffer::Swap(TypedValuesBuffer& other) noexcept {
  SwapFields(other);
  std::swap(capacity_, other.capacity_);
}

void TypedValuesBuffer::SwapWith(TypedValues& other) noexcept {
  SwapFields(other);
  capacity_ = GetCount();
}
