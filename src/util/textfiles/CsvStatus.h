#pragma once

#include <cstdint>

namespace qo::util::file {

// The result of reading one field.
enum class CsvStatus : int32_t {
  Empty = -1,  // nothing in the field, the no-value marker, or a quote that is never closed
  Value = 0,
  NoField = 1,  // the line has no field left
};

}  // namespace qo::util::file
