#pragma once

#include <cstdint>

#include "host/values/TypedValues.h"
#include "qo/kbl/StringBase.h"

// The interfaces in this folder are all that the model knows of a data source: a root that owns
// groups, which own channels. Indexes and rows count from 0, an index beyond the count throws
// cErrCodeVu::OutOfRange, and every failure is a cErrCodeVu or a ToIntMsgVu.
namespace rvl_1_0 {

// What every object of a data source has: a name and properties. By default it keeps no writes.
class IRvlBase {
 public:
  virtual ~IRvlBase() = default;

  virtual qo::kbl::String GetName() const = 0;

  // A model attribute or a custom property; `value` stays untouched if there is none.
  virtual void GetProperty(const qo::kbl::String& name, TypedValues& value) const = 0;
  // The custom properties; false ends the enumeration.
  virtual uint32_t GetPropertyCount() const = 0;
  virtual bool GetPropertyAt(uint32_t index, qo::kbl::String& name, TypedValues& value) const = 0;

  // Writes a model attribute.
  virtual void SetPropertyValue(const qo::kbl::String& /*name*/, const TypedValues& /*value*/) {}
  // Writes a custom property.
  virtual void SetProperty(const qo::kbl::String& /*name*/, const TypedValues& /*value*/) {}
  // Tells a channel the "number_of_rows" that the host gave its submatrix.
  virtual void ReservedSlot7(const qo::kbl::String& /*name*/, const TypedValues& /*value*/) {}
};

}  // namespace rvl_1_0
