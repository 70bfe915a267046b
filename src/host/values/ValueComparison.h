#pragma once

#include <type_traits>

#include "host/interfaces/IPluginInstanceVu.h"
#include "qo/kbl/StringBase.h"

// Equal within one epsilon of `a`, and of the same kind: NaN equals NaN unless only one is quiet,
// and 0.0 differs from -0.0 as a denormal number does from a normal one.
bool FloatsEqual(float a, float b) noexcept;
bool DoublesEqual(double a, double b) noexcept;

// Case matters.
bool StringsEqual(const qo::kbl::String& a, const qo::kbl::String& b) noexcept;

// Both null, or handles of the same instance of the same entity.
bool ObjectsEqual(Holdrix::IPluginInstanceVu* a, Holdrix::IPluginInstanceVu* b);

// Whichever of these applies to T, or else ==.
template <typename T>
bool ElementsEqual(const T& a, const T& b) {
  if constexpr (std::is_same_v<T, float>) {
    return FloatsEqual(a, b);
  } else if constexpr (std::is_same_v<T, double>) {
    return DoublesEqual(a, b);
  } else if constexpr (std::is_same_v<T, qo::kbl::String>) {
    return StringsEqual(a, b);
  } else if constexpr (std::is_pointer_v<T>) {
    return ObjectsEqual(a, b);
  } else {
    return a == b;
  }
}
