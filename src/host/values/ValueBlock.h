#pragma once

#include <cstddef>
#include <cstdint>

#include "host/ErrorCode.h"
#include "host/interfaces/HostInterfaces.h"
#include "host/values/TypedValues.h"

// One request to read or write a stretch of the values of one attribute. Its layout is shared with
// the host. The start counts from 1; the attribute is the host's, and no reference to it is held.
class ValueBlock {
 public:
  ValueBlock() noexcept = default;
  ValueBlock(Holdrix::IAttributeVu* attribute, int32_t start, uint32_t count) noexcept
      : start_(start), count_(count), attribute_(attribute) {}
  ValueBlock(Holdrix::IAttributeVu* attribute, int32_t start, const TypedValues& values)
      : values_(values),
        start_(start),
        count_(static_cast<uint32_t>(values.GetCount())),
        attribute_(attribute) {}

  // Copying a block without attribute throws NoData.
  ValueBlock(const ValueBlock& other)
      : values_(other.values_),
        start_(other.start_),
        count_(other.count_),
        attribute_(other.GetAttribute()) {}

  ValueBlock& operator=(const ValueBlock& other) {
    if (this == &other) return *this;
    Holdrix::IAttributeVu* const attribute = other.GetAttribute();
    values_ = other.values_;
    start_ = other.start_;
    count_ = other.count_;
    attribute_ = attribute;
    return *this;
  }

  ~ValueBlock() {
    static_assert(offsetof(ValueBlock, values_) == 0 && offsetof(ValueBlock, start_) == 24 &&
                  offsetof(ValueBlock, count_) == 28 && offsetof(ValueBlock, attribute_) == 32 &&
                  sizeof(ValueBlock) == 40);
  }

  // Both throw NoData if there is no attribute.
  Holdrix::IAttributeVu* GetAttribute() const {
    if (!attribute_) throw Holdrix::cErrCodeVu::NoData;
    return attribute_;
  }
  qo::kbl::String& GetAttributeBaseName(qo::kbl::String& out) const {
    GetAttribute()->GetBaseName(out);
    return out;
  }

  int32_t GetStart() const noexcept { return start_; }
  // The start counted from 0; never negative.
  int32_t GetStartIndex() const noexcept { return start_ > 0 ? start_ - 1 : 0; }
  // The number of values asked for or given; Values() may hold fewer.
  uint32_t GetCount() const noexcept { return count_; }

  TypedValues& Values() noexcept { return values_; }
  const TypedValues& Values() const noexcept { return values_; }

 private:
  TypedValues values_;
  int32_t start_ = 1;
  uint32_t count_ = 0;
  Holdrix::IAttributeVu* attribute_ = nullptr;
};
