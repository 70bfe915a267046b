#pragma once

#include "host/ErrorCode.h"
#include "host/interfaces/HostInterfaces.h"
#include "qo/kbl/StringBase.h"

// Helpers for dealing with the objects that the host hands over.
namespace rvl_1_0 {

// The object behind a pointer; throws `ifNull` if there is none.
template <typename T>
T& Required(T* object, Holdrix::cErrCodeVu ifNull) {
  if (!object) throw ifNull;
  return *object;
}

// Of an entity or an attribute.
template <typename Definition>
qo::kbl::String NameOf(Definition& definition) {
  qo::kbl::String name;
  definition.GetName(name);
  return name;
}

inline qo::kbl::String BaseNameOf(Holdrix::IAttributeVu& attribute) {
  qo::kbl::String name;
  attribute.GetBaseName(name);
  return name;
}

// QueryInterface of an object that has found its face for the id, or null.
template <typename Interface>
Holdrix::QueryStatus AnswerQuery(Interface* face, void** out) {
  if (!out) return Holdrix::QueryStatus::NoInterface;
  *out = CountedPtr(face).Detach();
  return face ? Holdrix::QueryStatus::Ok : Holdrix::QueryStatus::NoInterface;
}

}  // namespace rvl_1_0
