#pragma once

#include <cstdint>

#include "host/values/TypedValues.h"

// A record for values that are refilled again and again: it knows how many elements its buffer can
// hold, and goes back to the host only when the type changes or they do not fit. In all else it
// behaves as TypedValues does.
class TypedValuesBuffer : public TypedValuesBase {
 public:
  TypedValuesBuffer() noexcept = default;
  TypedValuesBuffer(HostDataType type, int32_t count, const void* data) {
    SetArray(type, data, count);
  }
  TypedValuesBuffer(HostDataType type, int32_t count, int32_t capacity, void* data, bool notOwned) {
    AttachBuffer(type, count, capacity, data, notOwned);
  }
  TypedValuesBuffer(const TypedValuesBuffer& other)
      : TypedValuesBuffer(other.GetType(), other.GetCount(), other.GetData()) {}
  TypedValuesBuffer& operator=(const TypedValuesBuffer& other);

  template <HostElement T>
  TypedValuesBuffer& operator=(const T& value) {
    SetArray(kHostTypeOf<T>, &value, 1);
    return *this;
  }
  TypedValuesBuffer& operator=(const char16_t* text) { return *this = qo::kbl::String(text); }
  TypedValuesBuffer& operator=(const char* text) { return *this = qo::kbl::String(text); }

  int32_t GetCapacity() const noexcept { return Buffer() ? capacity_ : 0; }

  void SetArray(HostDataType type, const void* data, int32_t count);
  // A buffer that is used again still has its old contents.
  void* AllocateForWrite(HostDataType type, int32_t count);
  // Unless `notOwned`, the buffer is one from VuNew and the record takes it over.
  bool AttachBuffer(HostDataType type, int32_t count, int32_t capacity, void* data, bool notOwned);

  void Swap(TypedValuesBuffer& other) noexcept;
  void SwapWith(TypedValues& other) noexcept;

  void GetRange(uint32_t start, uint32_t count, TypedValuesBuffer& target) const {
    target.Refill([&] { CopyRangeTo(start, count, target); });
  }
  void SetRange(uint32_t position, const TypedValuesBase& source) {
    Refill([&] { Overlay(position, source, GetCapacity()); });
  }

 private:
  friend class TypedValues;

  // Runs an operation that may put a new buffer, of exactly the new count, in the place of ours.
  template <typename Operation>
  void Refill(Operation operation) {
    const void* const before = Buffer();
    operation();
    if (Buffer() != before) capacity_ = GetCount();
  }

  bool Fits(HostDataType type, int32_t count) const noexcept {
    return HoldsBufferOf(type) && count <= capacity_;
  }

  int32_t capacity_ = 0;  // of the buffer held, if there is one
};
