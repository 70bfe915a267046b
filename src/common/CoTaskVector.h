#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <utility>

#include "qo/kbl/Heap.h"
#include "qo/kbl/NumericCast.h"
#include "qo/kbl/SafeInteger.h"

// A growable array in task memory. Its layout is shared with the host, which can fill an array of
// ours and the other way round.
//
// An empty array allocates nothing. Elements are copied, never moved, and an operation that throws
// while growing the array changes nothing. A size in bytes beyond 32 bits throws
// qo::kbl::exception::OutOfRange.
template <typename T>
class CoTaskVector {
 public:
  using value_type = T;

  CoTaskVector() noexcept = default;

  // An empty array with room for `capacity` elements.
  explicit CoTaskVector(uint32_t capacity) {
    if (capacity == 0) return;
    const auto size = qo::kbl::SafeInteger<>(capacity) * static_cast<uint32_t>(sizeof(T));
    begin_ = end_ = static_cast<T*>(qo::kbl::Allocate(size.Value()));
    capacityEnd_ = begin_ + capacity;
  }

  // A copy has no spare room.
  explicit CoTaskVector(std::span<const T> elements)
      : CoTaskVector(elements, qo::kbl::NumericCast<uint32_t>(elements.size())) {}
  CoTaskVector(std::initializer_list<T> elements)
      : CoTaskVector(std::span(elements.begin(), elements.size())) {}
  CoTaskVector(const CoTaskVector& other) : CoTaskVector(other.Elements()) {}
  CoTaskVector(CoTaskVector&& other) noexcept { Swap(other); }

  CoTaskVector& operator=(CoTaskVector other) noexcept {
    Swap(other);
    return *this;
  }

  ~CoTaskVector() {
    static_assert(offsetof(CoTaskVector, begin_) == 0 && offsetof(CoTaskVector, end_) == 8 &&
                  offsetof(CoTaskVector, capacityEnd_) == 16 && sizeof(CoTaskVector) == 24);
    Clear();
    qo::kbl::Free(begin_);
  }

  uint32_t Size() const noexcept { return static_cast<uint32_t>(end_ - begin_); }
  uint32_t Capacity() const noexcept { return static_cast<uint32_t>(capacityEnd_ - begin_); }
  bool IsEmpty() const noexcept { return begin_ == end_; }

  // The index is not checked.
  T& At(uint32_t index) noexcept { return begin_[index]; }
  const T& At(uint32_t index) const noexcept { return begin_[index]; }

  T* Begin() noexcept { return begin_; }
  T* End() noexcept { return end_; }
  const T* Begin() const noexcept { return begin_; }
  const T* End() const noexcept { return end_; }

  // Keeps the storage.
  void Clear() noexcept { DestroyFrom(begin_); }

  void Reserve(uint32_t capacity) {
    if (capacity > Capacity()) CoTaskVector(Elements(), capacity).Swap(*this);
  }

  // Growing always takes new storage, of exactly `size` elements.
  void Resize(uint32_t size, const T& value = T()) {
    if (size <= Size()) return DestroyFrom(begin_ + size);
    CoTaskVector grown(Elements(), size);
    grown.end_ = std::uninitialized_fill_n(grown.end_, size - Size(), value);
    Swap(grown);
  }

  // A full array of capacity c grows to 2c + 1. `value` may be one of its elements.
  void PushBack(const T& value) {
    if (end_ != capacityEnd_) return ConstructAtEnd(value);
    CoTaskVector grown(Elements(), NextCapacity());
    grown.ConstructAtEnd(value);
    Swap(grown);
  }

  // Both return the place of the element that followed the erased ones.
  T* Erase(T* position) { return Erase(position, position + 1); }
  T* Erase(T* first, T* last) {
    if (first != last) DestroyFrom(std::copy(last, end_, first));
    return first;
  }

  void Swap(CoTaskVector& other) noexcept {
    std::swap(begin_, other.begin_);
    std::swap(end_, other.end_);
    std::swap(capacityEnd_, other.capacityEnd_);
  }

  // For range-for, the standard algorithms and std::back_inserter.
  T* begin() noexcept { return begin_; }
  T* end() noexcept { return end_; }
  const T* begin() const noexcept { return begin_; }
  const T* end() const noexcept { return end_; }
  void push_back(const T& value) { PushBack(value); }

 private:
  CoTaskVector(std::span<const T> elements, uint32_t capacity) : CoTaskVector(capacity) {
    end_ = std::uninitialized_copy(elements.begin(), elements.end(), begin_);
  }

  std::span<const T> Elements() const noexcept { return {begin_, end_}; }

  uint32_t NextCapacity() const {
    qo::kbl::SafeInteger<> capacity = Capacity();
    bool overflow = false;  // a capacity too large to double grows by one
    capacity.TryDouble(overflow);
    return (capacity + 1).Value();
  }

  void ConstructAtEnd(const T& value) {
    std::construct_at(end_, value);
    ++end_;
  }

  void DestroyFrom(T* first) noexcept {
    std::destroy(first, end_);
    end_ = first;
  }

  T* begin_ = nullptr;
  T* end_ = nullptr;
  T* capacityEnd_ = nullptr;
};
