#pragma once

#include <cstdint>

#include "host/values/TypedValuesBase.h"

class TypedValuesBuffer;

// The record in which values travel between the host and the plug-in, and between the plug-in's
// layers. Its layout is shared with the host.
//
// Where a copy needs a buffer and the host gives none, the record ends up EMPTY, WITHOUT AN ERROR.
// Values that must not get lost go through TypedValuesGuard or SetRange, which throw OutOfMemory.
class TypedValues : public TypedValuesBase {
 public:
  TypedValues() noexcept = default;
  TypedValues(HostDataType type, int32_t count, const void* data) { SetArray(type, data, count); }
  // With `adopt` the record takes over `data`, a buffer from VuNew, instead of copying it. For a
  // count of 0 or less it keeps none, and gives the buffer back at once.
  TypedValues(HostDataType type, int32_t count, void* data, bool adopt);
  TypedValues(const TypedValues& other);
  TypedValues& operator=(const TypedValues& other);

  // Become one value. A null text is the empty string; a narrow one is in the ANSI code page.
  template <HostElement T>
  TypedValues& operator=(const T& value) {
    SetArray(&value, 1);
    return *this;
  }
  TypedValues& operator=(const char16_t* text) { return *this = qo::kbl::String(text); }
  TypedValues& operator=(const char* text) { return *this = qo::kbl::String(text); }

  // Become a copy of an array. The type None clears the record; any other type without elements
  // leaves it as it is.
  void SetArray(HostDataType type, const void* data, int32_t count);
  template <HostElement T>
  void SetArray(const T* data, int32_t count) {
    SetArray(kHostTypeOf<T>, data, count);
  }
  void SetUInt8Array(const uint8_t* data, int32_t count) { SetArray(data, count); }
  void SetInt16Array(const int16_t* data, int32_t count) { SetArray(data, count); }
  void SetInt32Array(const int32_t* data, int32_t count) { SetArray(data, count); }
  void SetInt64Array(const int64_t* data, int32_t count) { SetArray(data, count); }
  void SetUInt64Array(const uint64_t* data, int32_t count) { SetArray(data, count); }
  void SetFloatArray(const float* data, int32_t count) { SetArray(data, count); }
  void SetDoubleArray(const double* data, int32_t count) { SetArray(data, count); }
  void SetUInt16Array(const uint16_t* data, int32_t count) { SetArray(data, count); }
  void SetUInt32Array(const uint32_t* data, int32_t count) { SetArray(data, count); }
  void SetInt8Array(const int8_t* data, int32_t count) { SetArray(data, count); }
  void SetStringArray(const qo::kbl::String* data, int32_t count) { SetArray(data, count); }
  void SetTimestampArray(const Timestamp* data, int32_t count) { SetArray(data, count); }
  void SetObjectArray(Holdrix::IPluginInstanceVu* const* data, int32_t count) {
    SetArray(data, count);
  }

  // Starts a direct write in a new buffer. Null, and nothing changes, if one is open already, the
  // count is below 1 or the host gives no buffer.
  void* AllocateForWrite(HostDataType type, int32_t count) { return OpenNewBuffer(type, count); }

  // Shows a buffer that stays the caller's. False during a direct write.
  bool AttachBuffer(HostDataType type, int32_t count, void* data) {
    return Take(type, count, data, Ownership::NotOwned);
  }

  void Swap(TypedValues& other) noexcept { SwapFields(other); }

  // The range operations throw InvalidState during a direct write or if both records are the same,
  // and OutOfRange for a start beyond the count.

  // The target becomes a copy of up to `count` elements.
  void GetRange(uint32_t start, uint32_t count, TypedValues& target) const {
    CopyRangeTo(start, count, target);
  }
  void GetRangeInto(uint32_t start, uint32_t count, TypedValuesBuffer& target) const;
  // Writes the source over the elements from `position` on, growing to exactly the size needed. An
  // empty record takes the source's type; for any other a different type throws TypeMismatch.
  void SetRange(uint32_t position, const TypedValues& source) {
    Overlay(position, source, GetCount());
  }
};

static_assert(sizeof(TypedValues) == 24);
