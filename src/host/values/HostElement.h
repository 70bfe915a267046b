#pragma once

#include <cstdint>
#include <type_traits>

#include "host/interfaces/IPluginInstanceVu.h"
#include "host/time/Timestamp.h"
#include "host/values/HostDataType.h"
#include "qo/kbl/StringBase.h"

// Calls `visit(std::type_identity<T>())` with the C++ type of the elements of `type`. Returns
// false, without a call, for a code that has no elements.
template <typename Visitor>
constexpr bool VisitElementType(HostDataType type, Visitor visit) {
  using std::type_identity;
  switch (type) {
    case HostDataType::UInt8: visit(type_identity<uint8_t>()); return true;
    case HostDataType::Int16: visit(type_identity<int16_t>()); return true;
    case HostDataType::Int32: visit(type_identity<int32_t>()); return true;
    case HostDataType::Int64: visit(type_identity<int64_t>()); return true;
    case HostDataType::Float32: visit(type_identity<float>()); return true;
    case HostDataType::Float64: visit(type_identity<double>()); return true;
    case HostDataType::Time: visit(type_identity<Timestamp>()); return true;
    case HostDataType::String: visit(type_identity<qo::kbl::String>()); return true;
    case HostDataType::Object: visit(type_identity<Holdrix::IPluginInstanceVu*>()); return true;
    case HostDataType::UInt64: visit(type_identity<uint64_t>()); return true;
    case HostDataType::UInt32: visit(type_identity<uint32_t>()); return true;
    case HostDataType::UInt16: visit(type_identity<uint16_t>()); return true;
    case HostDataType::Int8: visit(type_identity<int8_t>()); return true;
    default: return false;
  }
}

// The reverse: the code of a C++ type; None for a type that the host does not know.
template <typename T>
inline constexpr HostDataType kHostTypeOf = [] {
  HostDataType found = HostDataType::None;
  for (uint32_t code = 0; code <= static_cast<uint32_t>(HostDataType::Int8); ++code) {
    VisitElementType(HostDataType{code}, [&](auto element) {
      if (std::is_same_v<typename decltype(element)::type, T>) found = HostDataType{code};
    });
  }
  return found;
}();

template <typename T>
concept HostElement = (kHostTypeOf<T> != HostDataType::None);
