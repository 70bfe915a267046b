#pragma once

#include <cstdint>

namespace qo::util::file {

// The type of the values of a column or a stored channel.
enum class FileDataType : uint32_t {
  Int8 = 1,
  Int16 = 2,
  Int32 = 3,
  Int64 = 4,
  Float32 = 5,
  Float64 = 6,
  String = 7,
  Blob = 9,
  Time = 13,
  UInt16 = 14,
  UInt32 = 15,
  UInt64 = 16,
  UInt8 = 17,
  Undetermined = 0xFFFFFFFF,
};

}  // namespace qo::util::file
