#pragma once

#include "common/CoTaskVector.h"
#include "host/values/NamedValueBlock.h"

// Lists of custom properties. A CoTaskVector copies its elements whenever it grows or closes a gap,
// and any such copy may lose its values; these functions do not. One that throws changes nothing.
namespace rvl_1_0 {

using PropertyList = CoTaskVector<NamedValueBlock>;

PropertyList CopyProperties(const PropertyList& list);

// The first property of that name, without regard to case; null if there is none.
NamedValueBlock* FindProperty(PropertyList& list, const qo::kbl::String& name);

// Takes the contents of `property`, which is left empty.
void AppendProperty(PropertyList& list, NamedValueBlock& property);

// A copy takes the place of the property of the same name, or else is appended.
void PutProperty(PropertyList& list, const NamedValueBlock& property);

// False if there is no property of that name.
bool RemoveProperty(PropertyList& list, const qo::kbl::String& name);

}  // namespace rvl_1_0
