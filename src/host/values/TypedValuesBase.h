#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>

#include "host/ErrorCode.h"
#include "host/values/ConvertNumber.h"
#include "host/values/HostElement.h"

// Throws unless an array of `count` elements of `type` has an element `index` of type `expected`:
// TypeMismatch, OutOfRange or NoBuffer, in this order.
void CheckAccess(HostDataType expected, HostDataType type, int32_t count, const void* data,
                 int32_t index);

// Element `index` of an array of any numeric type, by ConvertNumber. Throws OutOfRange, NoData or
// TypeMismatch, in this order.
template <typename To>
To ConvertElement(HostDataType type, int32_t count, const void* data, uint32_t index) {
  if (int64_t{index} >= count) throw Holdrix::cErrCodeVu::OutOfRange;
  if (!data) throw Holdrix::cErrCodeVu::NoData;
  std::optional<To> number;
  VisitElementType(type, [&]<typename From>(std::type_identity<From>) {
    if constexpr (std::is_arithmetic_v<From>) {
      number = ConvertNumber<To>(static_cast<const From*>(data)[index]);
    }
  });
  if (!number) throw Holdrix::cErrCodeVu::TypeMismatch;
  return *number;
}

// What TypedValues and TypedValuesBuffer have in common: an array of values of one type, in a
// buffer from the host's allocator. Failures are thrown as a bare cErrCodeVu.
//
// - A direct write (AllocateForWrite to CommitWrite or CancelWrite) lets the caller fill the
// buffer.
//   Meanwhile the record reads as empty, and setting it does nothing.
// - An element of type Object is a bare pointer: the record neither takes nor releases references.
class TypedValuesBase {
 public:
  TypedValuesBase(const TypedValuesBase&) = delete;
  TypedValuesBase& operator=(const TypedValuesBase&) = delete;

  HostDataType GetType() const noexcept { return IsWriting() ? HostDataType::None : type_; }
  int32_t GetCount() const noexcept { return IsWriting() ? 0 : count_; }
  const void* GetData() const noexcept { return IsWriting() ? nullptr : data_; }

  // All elements. Throws TypeMismatch if there are any and they are no T.
  template <HostElement T>
  std::span<const T> GetElements() const {
    if (GetCount() <= 0) return {};
    CheckAccess(kHostTypeOf<T>, type_, count_, data_, 0);
    return {static_cast<const T*>(data_), static_cast<size_t>(count_)};
  }

  // Gives the buffer back to the host, or forgets one that is not owned.
  void Clear();
  void ClearUnlessWriting();
  // Releases every element of type Object, then ClearUnlessWriting.
  void ReleaseObjects();
  // Returns the new count; the buffer keeps its size. Throws InvalidState during a direct write.
  int32_t Truncate(int32_t count);
  // The caller takes over the buffer. False if there is a direct write or it was not owned.
  bool ReleaseOwnership() noexcept;

  // End a direct write, if there is one. A count beyond the allocated one means all.
  void CommitWrite(int32_t count) noexcept;
  void CancelWrite();

  // One element of exactly that type, by CheckAccess. These also see a direct write.
  qo::kbl::String GetString() const { return GetStringAt(0); }
  Timestamp GetTimestamp() const { return GetTimestampAt(0); }
  Holdrix::IPluginInstanceVu* GetObject() const { return GetObjectAt(0); }
  qo::kbl::String GetStringAt(int32_t index) const { return At<qo::kbl::String>(index); }
  Timestamp GetTimestampAt(int32_t index) const { return At<Timestamp>(index); }
  Holdrix::IPluginInstanceVu* GetObjectAt(int32_t index) const {
    return At<Holdrix::IPluginInstanceVu*>(index);
  }

  // One element of any numeric type, by ConvertElement. These also see a direct write.
  template <typename To>
  To GetNumberAt(uint32_t index) const {
    return ConvertElement<To>(type_, count_, data_, index);
  }
  double GetDouble() const { return GetDoubleAt(0); }
  float GetFloat() const { return GetFloatAt(0); }
  uint8_t GetUInt8() const { return GetUInt8At(0); }
  int16_t GetInt16() const { return GetInt16At(0); }
  int32_t GetInt32() const { return GetInt32At(0); }
  int64_t GetInt64() const { return GetInt64At(0); }
  uint64_t GetUInt64() const { return GetUInt64At(0); }
  uint32_t GetUInt32() const { return GetUInt32At(0); }
  uint16_t GetUInt16() const { return GetUInt16At(0); }
  int8_t GetInt8() const { return GetInt8At(0); }
  double GetDoubleAt(uint32_t index) const { return GetNumberAt<double>(index); }
  float GetFloatAt(uint32_t index) const { return GetNumberAt<float>(index); }
  uint8_t GetUInt8At(uint32_t index) const { return GetNumberAt<uint8_t>(index); }
  int16_t GetInt16At(uint32_t index) const { return GetNumberAt<int16_t>(index); }
  int32_t GetInt32At(uint32_t index) const { return GetNumberAt<int32_t>(index); }
  int64_t GetInt64At(uint32_t index) const { return GetNumberAt<int64_t>(index); }
  uint64_t GetUInt64At(uint32_t index) const { return GetNumberAt<uint64_t>(index); }
  uint32_t GetUInt32At(uint32_t index) const { return GetNumberAt<uint32_t>(index); }
  uint16_t GetUInt16At(uint32_t index) const { return GetNumberAt<uint16_t>(index); }
  int8_t GetInt8At(uint32_t index) const { return GetNumberAt<int8_t>(index); }

  // The same for raw arrays.
  static constexpr auto& ConvertToDouble = ConvertElement<double>;
  static constexpr auto& ConvertToFloat = ConvertElement<float>;
  static constexpr auto& ConvertToUInt8 = ConvertElement<uint8_t>;
  static constexpr auto& ConvertToInt16 = ConvertElement<int16_t>;
  static constexpr auto& ConvertToInt32 = ConvertElement<int32_t>;
  static constexpr auto& ConvertToInt64 = ConvertElement<int64_t>;
  static constexpr auto& ConvertToUInt64 = ConvertElement<uint64_t>;
  static constexpr auto& ConvertToUInt32 = ConvertElement<uint32_t>;
  static constexpr auto& ConvertToUInt16 = ConvertElement<uint16_t>;
  static constexpr auto& ConvertToInt8 = ConvertElement<int8_t>;

  // Both throw UnknownDataType for a type without elements. The destination's strings exist
  // already; if assigning one throws, `copied` tells how many were assigned before it.
  static const void* ElementAddress(const TypedValuesBase& record, uint32_t index);
  static void CopyElements(HostDataType type, void* destination, const void* source, uint32_t count,
                           uint32_t* copied = nullptr);

  // The same type, the same count and equal elements, as ValueComparison.h has it.
  bool operator==(const TypedValuesBase& other) const;

 protected:
  enum class Ownership { Owned, NotOwned };

  TypedValuesBase() noexcept = default;
  ~TypedValuesBase();

  bool IsWriting() const noexcept { return (flags_ & kWriting) != 0; }
  const void* Buffer() const noexcept { return data_; }
  bool HoldsBufferOf(HostDataType type) const noexcept { return data_ && type_ == type; }
  void SwapFields(TypedValuesBase& other) noexcept;

  // Clears the record and takes a buffer as it is; false during a direct write.
  bool Take(HostDataType type, int32_t count, void* data, Ownership ownership);
  // Starts a direct write in a new buffer, or in the one held; null if it cannot.
  void* OpenNewBuffer(HostDataType type, int32_t count);
  void* OpenHeldBuffer(int32_t count) noexcept;

  // Replaces the contents by a copy in a new buffer; without one the record ends up empty.
  void CopyToNewBuffer(HostDataType type, const void* data, int32_t count);
  // GetRange and SetRange. `room` is the number of elements that the buffer held can take.
  void CopyRangeTo(uint32_t start, uint32_t count, TypedValuesBase& target) const;
  void Overlay(uint32_t position, const TypedValuesBase& source, int32_t room);

 private:
  static constexpr uint32_t kWriting = 1 << 0;
  static constexpr uint32_t kNotOwned = 1 << 1;

  template <typename T>
  const T& At(int32_t index) const {
    CheckAccess(kHostTypeOf<T>, type_, count_, data_, index);
    return static_cast<const T*>(data_)[index];
  }

  uint32_t CheckRange(const TypedValuesBase& other, uint32_t start) const;

  void* data_ = nullptr;
  uint32_t flags_ = 0;
  HostDataType type_ = HostDataType::None;
  int32_t count_ = 0;
};
