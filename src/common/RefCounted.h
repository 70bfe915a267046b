#pragma once

#include <cstdint>

// Implements AddRef and Release of the given interfaces for an object made with new. The count
// starts at 1, for the creator, and is no more thread-safe than the objects are.
template <typename... Interfaces>
class RefCounted : public Interfaces... {
 public:
  RefCounted(const RefCounted&) = delete;
  RefCounted& operator=(const RefCounted&) = delete;

  uint32_t AddRef() final { return ++count_; }

  uint32_t Release() final {
    const uint32_t left = --count_;
    if (left == 0) delete this;
    return left;
  }

 protected:
  RefCounted() = default;
  virtual ~RefCounted() = default;  // its slots follow those of the first interface

 private:
  uint32_t count_ = 1;
};
