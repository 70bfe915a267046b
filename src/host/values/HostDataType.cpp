/*
 * Translates type codes into element sizes, host names and the model's words. Host names come from
 * one table, searched from the front in both directions, and sizes from the C++ type that
 * VisitElementType selects. SequenceEntityName widens the type before it asks for a word and
 * AttributeTypeName does not, so Int64 has the entity "double_sequence" but no attribute name.
 */
#include "host/values/HostDataType.h"

#include <string_view>
#include <utility>

#include "host/values/HostElement.h"

using qo::kbl::String;

namespace {

using Type = HostDataType;

// Not in kNames: when read, it matches nothing and so gives Type::None anyway.
constexpr std::u16string_view kUnknownName = u"DT_UNKNOWN";

// A type is written with the first of its names.
constexpr std::pair<std::u16string_view, HostDataType> kNames[] = {
    {u"DT_BYTE", Type::UInt8},       {u"DT_BYTESTR", Type::UInt8},   {u"DT_SHORT", Type::Int16},
    {u"DT_BOOLEAN", Type::Int16},    {u"DT_LONG", Type::Int32},      {u"DT_LONGLONG", Type::Int64},
    {u"DT_FLOAT", Type::Float32},    {u"DT_COMPLEX", Type::Float32}, {u"DT_DOUBLE", Type::Float64},
    {u"DT_DCOMPLEX", Type::Float64}, {u"DT_DATE", Type::Time},       {u"DT_STRING", Type::String},
    {u"DT_ID", Type::Object},        {u"DT_BLOB", Type::Blob},
};

// The word by which the model knows a type that it stores; null for the others.
const char16_t* ModelWord(HostDataType type) {
  switch (type) {
    case Type::UInt8: return u"byte";
    case Type::Int16: return u"short";
    case Type::Int32: return u"long";
    case Type::Float32: return u"float";
    case Type::Float64: return u"double";
    case Type::Time: return u"time";
    case Type::String: return u"string";
    default: return nullptr;
  }
}

// A type without a word gives an empty string, not the bare suffix.
String ModelName(HostDataType type, const char16_t* suffix) {
  const char16_t* word = ModelWord(type);
  return word ? String(word) + suffix : String();
}

}  // namespace

uint32_t DataTypeSize(HostDataType type) noexcept {
  uint32_t size = 0;
  // Without a call of the visitor the size stays 0, which TypedValues::SetArray takes as a sign to
  // ignore the type.
  VisitElementType(type, [&]<typename T>(std::type_identity<T>) { size = sizeof(T); });
  return size;
}

HostDataType DataTypeFromName(const String& name) noexcept {
  for (const auto& [known, type] : kNames) {
    // The match is exact. Two names can share a code, so a round trip may change the name:
    // "DT_DCOMPLEX" is read as Float64 and written as "DT_DOUBLE".
    if (known == name.View()) return type;
  }
  return Type::None;
}

String DataTypeName(HostDataType type) {
  for (const auto& [name, known] : kNames) {
    if (known == type && type != Type::Object) return String(name);  // "DT_ID" is only ever read
  }
  return String(kUnknownName);
}

// The model has no word for these types, so each goes to a wider one that it has: 65535 would not
// fit Int16, nor a negative Int8 a byte. In Float64, 64-bit integers are exact only up to 2^53.
HostDataType SequenceStorageType(HostDataType type) noexcept {
  switch (type) {
    case Type::Int64:
    case Type::UInt64:
    case Type::UInt32:
    case Type::UInt16: return Type::Float64;
    case Type::Int8: return Type::Int16;
    default: return type;
  }
}

String SequenceEntityName(HostDataType type) {
  return ModelName(SequenceStorageType(type), u"_sequence");
}

String AttributeTypeName(HostDataType type) { return ModelName(type, u"_attribute"); }
