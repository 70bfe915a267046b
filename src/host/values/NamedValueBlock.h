/*
 * Joins a record of values with a name and two numbers, which the constructor sets while leaving
 * the values empty. They are filled in through Values(), and nothing here ties GetCount() to the
 * number of elements in the record.
 */
#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>

#include "host/values/TypedValues.h"
#include "qo/kbl/StringBase.h"

// A custom property: values under a name. Its layout is shared with the host.
class NamedValueBlock {
 public:
  NamedValueBlock() = default;
  // Without values, but of that type.
  NamedValueBlock(const qo::kbl::String& name, uint32_t start, uint32_t count,
                  HostDataType type = HostDataType::None)
      : values_(type, 0, nullptr, /*adopt=*/true), start_(start), count_(count), name_(name) {
    // Checked in a member function because the fields are private and offsetof needs the complete
    // class. The 24 bytes of TypedValues put start_ at 24.
    static_assert(offsetof(NamedValueBlock, values_) == 0 &&
                  offsetof(NamedValueBlock, start_) == 24 &&
                  offsetof(NamedValueBlock, count_) == 28 &&
                  offsetof(NamedValueBlock, name_) == 32 && sizeof(NamedValueBlock) == 56);
  }

  const qo::kbl::String& GetName() const noexcept { return name_; }
  uint32_t GetStart() const noexcept { return start_; }
  uint32_t GetCount() const noexcept { return count_; }

  TypedValues& Values() noexcept { return values_; }
  const TypedValues& Values() const noexcept { return values_; }

  // Exchanges the records' fields, whereas copying values needs a new buffer from the host and may
  // leave the record empty.
  void Swap(NamedValueBlock& other) noexcept {
    values_.Swap(other.values_);
    std::swap(start_, other.start_);
    std::swap(count_, other.count_);
    name_.Swap(other.name_);
  }

 private:
  TypedValues values_;
  uint32_t start_ = 0;
  uint32_t count_ = 0;
  qo::kbl::String name_;
};
