#pragma once

#include "plugins/util/rvl_1_0_plugin/data/IRvlBase.h"

// A CSV file has no place for properties: the base of all objects of the CSV data source.
template <typename Interface>
class WithoutProperties : public Interface {
 public:
  void GetProperty(const qo::kbl::String&, TypedValues&) const final {}
  uint32_t GetPropertyCount() const final { return 0; }
  bool GetPropertyAt(uint32_t, qo::kbl::String&, TypedValues&) const final { return false; }
};
