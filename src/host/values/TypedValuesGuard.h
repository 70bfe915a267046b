#pragma once

#include <cstdint>
#include <utility>

#include "common/ScopeGuard.h"
#include "host/ErrorCode.h"
#include "host/values/TypedValues.h"

// A direct write on a record: construct, fill GetData(), Commit. Left without a commit, the record
// is empty and the buffer is back with the host.
class TypedValuesGuard {
 public:
  // Throws OutOfMemory if AllocateForWrite gives no buffer, which includes a count below 1.
  TypedValuesGuard(TypedValues& target, HostDataType type, int32_t count)
      : data_(target.AllocateForWrite(type, count)), target_(target) {
    if (!data_) throw Holdrix::cErrCodeVu::OutOfMemory;
  }
  TypedValuesGuard(const TypedValuesGuard&) = delete;
  TypedValuesGuard& operator=(const TypedValuesGuard&) = delete;

  ~TypedValuesGuard() {
    if (!data_) return;
    const ScopeGuard quietly([this] { target_.CancelWrite(); });
  }

  // Throws InvalidState after the commit.
  template <typename T = void>
  T* GetData() const {
    if (!data_) throw Holdrix::cErrCodeVu::InvalidState;
    return static_cast<T*>(data_);
  }

  // Keeps the first `count` elements. Throws NoData the second time.
  void Commit(int32_t count) {
    if (!std::exchange(data_, nullptr)) throw Holdrix::cErrCodeVu::NoData;
    target_.CommitWrite(count);
  }

 private:
  void* data_;  // null once committed
  TypedValues& target_;
};
