#pragma once

#include <cstdint>

#include "qo/kbl/StringBase.h"

// The host's code for the type of a value.
enum class HostDataType : uint32_t {
  None = 0,
  UInt8 = 1,
  Int16 = 2,
  Int32 = 3,
  Int64 = 4,
  Float32 = 5,
  Float64 = 6,
  Time = 7,
  String = 8,
  Object = 9,  // an instance handle
  Blob = 10,
  UInt64 = 11,
  UInt32 = 12,
  UInt16 = 13,
  Int8 = 14,
};

// The size of one element; 0 for None, Blob and codes without a name.
uint32_t DataTypeSize(HostDataType type) noexcept;

// Between codes and names such as "DT_DOUBLE". What has no counterpart is None, "DT_UNKNOWN".
HostDataType DataTypeFromName(const qo::kbl::String& name) noexcept;
qo::kbl::String DataTypeName(HostDataType type);

// The type in which the model stores a sequence of such values, and the entity that holds it, such
// as "double_sequence"; empty if there is none.
HostDataType SequenceStorageType(HostDataType type) noexcept;
qo::kbl::String SequenceEntityName(HostDataType type);

// Such as "double_attribute"; empty if there is none.
qo::kbl::String AttributeTypeName(HostDataType type);
