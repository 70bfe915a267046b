#pragma once

#include <cstdint>

#include "common/ScopeGuard.h"
#include "host/values/TypedValues.h"
#include "host/values/ValueBlock.h"

// The references behind the handles in a record, which itself holds only bare pointers.
namespace rvl_1_0 {

// These pass over null handles, and do nothing for a record of another type than Object. A range is
// cut to what the record holds.
void AddRefRange(const TypedValuesBase& record, uint32_t start, uint32_t count);
void ReleaseRange(const TypedValuesBase& record, uint32_t start, uint32_t count);
inline void AddRefAll(const TypedValuesBase& record) { AddRefRange(record, 0, UINT32_MAX); }
inline void ReleaseAll(const TypedValuesBase& record) { ReleaseRange(record, 0, UINT32_MAX); }

// A block that owns one reference to each handle in it, as whoever reads a relation does.
class OwningBlock : public ValueBlock {
 public:
  // A request for up to `count` values, from the first on.
  explicit OwningBlock(Holdrix::IAttributeVu* attribute, uint32_t count = INT32_MAX) noexcept
      : ValueBlock(attribute, 1, count) {}

  OwningBlock(OwningBlock&& other) : OwningBlock(other.GetAttribute(), other.GetCount()) {
    Values().Swap(other.Values());
  }

  ~OwningBlock() {
    const ScopeGuard quietly([this] { ReleaseAll(Values()); });
  }
};

}  // namespace rvl_1_0
