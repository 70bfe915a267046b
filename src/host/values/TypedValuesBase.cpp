#include "host/values/TypedValuesBase.h"

#include <algorithm>
#include <type_traits>
#include <utility>

#include "common/ScopeGuard.h"
#include "host/HostAccess.h"
#include "host/values/ValueComparison.h"

using Holdrix::cErrCodeVu;

namespace {

size_t ByteOffset(HostDataType type, uint32_t index) {
  const size_t size = DataTypeSize(type);
  if (size == 0) throw cErrCodeVu::UnknownDataType;
  return index * size;
}

void* ElementOf(HostDataType type, void* data, uint32_t index) {
  return static_cast<std::byte*>(data) + ByteOffset(type, index);
}

}  // namespace

void CheckAccess(HostDataType expected, HostDataType type, int32_t count, const void* data,
                 int32_t index) {
  if (type != expected) throw cErrCodeVu::TypeMismatch;
  if (index < 0 || index >= count) throw cErrCodeVu::OutOfRange;
  if (!data) throw cErrCodeVu::NoBuffer;
}

const void* TypedValuesBase::ElementAddress(const TypedValuesBase& record, uint32_t index) {
  return ElementOf(record.GetType(), record.data_, index);
}

void TypedValuesBase::CopyElements(HostDataType type, void* destination, const void* source,
                                   uint32_t count, uint32_t* copied) {
  uint32_t done = 0;
  const ScopeGuard report([&] {
    if (copied) *copied = done;
  });
  const auto copy = [&]<typename T>(std::type_identity<T>) {
    const auto* from = static_cast<const T*>(source);
    auto* to = static_cast<T*>(destination);
    if constexpr (std::is_trivially_copyable_v<T>) {
      std::copy_n(from, count, to);
      done = count;
    } else {
      for (; done < count; ++done) to[done] = from[done];
    }
  };
  if (count > 0 && !VisitElementType(type, copy)) throw cErrCodeVu::UnknownDataType;
}

// The buffer

TypedValuesBase::~TypedValuesBase() {
  static_assert(offsetof(TypedValuesBase, data_) == 0 && offsetof(TypedValuesBase, flags_) == 8 &&
                offsetof(TypedValuesBase, type_) == 12 && offsetof(TypedValuesBase, count_) == 16);
  const ScopeGuard quietly([this] { Clear(); });
}

void TypedValuesBase::Clear() {
  const bool owned = (flags_ & kNotOwned) == 0;
  void* const data = std::exchange(data_, nullptr);
  const HostDataType type = std::exchange(type_, HostDataType::None);
  count_ = 0;
  flags_ &= ~kNotOwned;
  if (data && owned) VuDelete(type, data);
}

void TypedValuesBase::ClearUnlessWriting() {
  if (!IsWriting()) Clear();
}

void TypedValuesBase::ReleaseObjects() {
  if (GetType() == HostDataType::Object && data_) {
    for (Holdrix::IPluginInstanceVu* object : GetElements<Holdrix::IPluginInstanceVu*>()) {
      Adopt(object).Reset();
    }
  }
  ClearUnlessWriting();
}

int32_t TypedValuesBase::Truncate(int32_t count) {
  if (IsWriting()) throw cErrCodeVu::InvalidState;
  return count_ = std::min(count_, count);
}

bool TypedValuesBase::ReleaseOwnership() noexcept {
  if ((flags_ & (kWriting | kNotOwned)) != 0) return false;
  flags_ |= kNotOwned;
  return true;
}

void TypedValuesBase::SwapFields(TypedValuesBase& other) noexcept {
  std::swap(data_, other.data_);
  std::swap(flags_, other.flags_);
  std::swap(type_, other.type_);
  std::swap(count_, other.count_);
}

bool TypedValuesBase::Take(HostDataType type, int32_t count, void* data, Ownership ownership) {
  if (IsWriting()) return false;
  Clear();
  data_ = data;
  type_ = type;
  count_ = count;
  if (ownership == Ownership::NotOwned) flags_ |= kNotOwned;
  return true;
}

// Direct writes

void* TypedValuesBase::OpenNewBuffer(HostDataType type, int32_t count) {
  if (IsWriting() || count < 1) return nullptr;
  void* const buffer = VuNew(type, static_cast<uint32_t>(count));
  if (!buffer) return nullptr;
  Take(type, count, buffer, Ownership::Owned);
  return OpenHeldBuffer(count);
}

void* TypedValuesBase::OpenHeldBuffer(int32_t count) noexcept {
  if (IsWriting()) return nullptr;
  count_ = count;
  flags_ |= kWriting;
  return data_;
}

void TypedValuesBase::CommitWrite(int32_t count) noexcept {
  if (!IsWriting()) return;
  count_ = std::min(count_, count);
  flags_ &= ~kWriting;
}

void TypedValuesBase::CancelWrite() {
  if (!IsWriting()) return;
  flags_ &= ~kWriting;
  Clear();
}

// Copies. Each fills a record of its own first, so that its source may be the old buffer and an
// exception leaves the old contents.

void TypedValuesBase::CopyToNewBuffer(HostDataType type, const void* data, int32_t count) {
  TypedValuesBase copy;
  if (count <= 0) {
    copy.Take(type, count, nullptr, Ownership::Owned);
  } else if (void* const buffer = data ? copy.OpenNewBuffer(type, count) : nullptr) {
    CopyElements(type, buffer, data, static_cast<uint32_t>(count));
    copy.CommitWrite(count);
  }
  SwapFields(copy);
}

// Returns the number of elements from `start` on.
uint32_t TypedValuesBase::CheckRange(const TypedValuesBase& other, uint32_t start) const {
  if (&other == this || IsWriting()) throw cErrCodeVu::InvalidState;
  const auto size = static_cast<uint32_t>(data_ ? std::max(count_, 0) : 0);
  if (start > size) throw cErrCodeVu::OutOfRange;
  return size - start;
}

void TypedValuesBase::CopyRangeTo(uint32_t start, uint32_t count, TypedValuesBase& target) const {
  const uint32_t taken = std::min(count, CheckRange(target, start));
  if (taken == 0) return target.ClearUnlessWriting();
  target.CopyToNewBuffer(type_, ElementAddress(*this, start), static_cast<int32_t>(taken));
}

void TypedValuesBase::Overlay(uint32_t position, const TypedValuesBase& source, int32_t room) {
  CheckRange(source, position);
  if (source.GetCount() <= 0) return;
  const HostDataType type = source.type_;
  if (count_ > 0 && type != type_) throw cErrCodeVu::TypeMismatch;
  if (!source.data_) throw cErrCodeVu::NoData;

  const auto added = static_cast<uint32_t>(source.count_);
  const int64_t end = int64_t{position} + added;
  if (end > INT32_MAX) throw cErrCodeVu::OutOfRange;
  const int32_t count = std::max(count_, static_cast<int32_t>(end));
  if (HoldsBufferOf(type) && count <= room) {
    CopyElements(type, ElementOf(type, data_, position), source.data_, added);
    count_ = count;
    return;
  }

  TypedValuesBase grown;
  void* const buffer = grown.OpenNewBuffer(type, count);
  if (!buffer) throw cErrCodeVu::OutOfMemory;
  CopyElements(type, buffer, data_, position);
  CopyElements(type, ElementOf(type, buffer, position), source.data_, added);
  grown.CommitWrite(count);
  SwapFields(grown);
}

bool TypedValuesBase::operator==(const TypedValuesBase& other) const {
  if (this == &other) return true;
  if (GetType() != other.GetType() || GetCount() != other.GetCount()) return false;
  if (GetCount() <= 0) return true;
  bool equal = false;
  VisitElementType(type_, [&]<typename T>(std::type_identity<T>) {
    equal = std::ranges::equal(GetElements<T>(), other.GetElements<T>(), ElementsEqual<T>);
  });
  return equal;
}
