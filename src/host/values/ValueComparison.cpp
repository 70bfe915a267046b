#include "host/values/ValueComparison.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// The quiet bit is the highest of the mantissa.
template <typename Float>
bool IsQuiet(Float nan) {
  using Bits = std::conditional_t<sizeof(Float) == sizeof(uint32_t), uint32_t, uint64_t>;
  return (std::bit_cast<Bits>(nan) >> (std::numeric_limits<Float>::digits - 2) & 1) != 0;
}

template <typename Float>
bool NumbersEqual(Float a, Float b) {
  if (std::fpclassify(a) != std::fpclassify(b)) return false;
  if (std::isnan(a)) return IsQuiet(a) == IsQuiet(b);
  if (std::signbit(a) != std::signbit(b)) return false;
  return a == b || std::abs(a - b) <= std::abs(a) * std::numeric_limits<Float>::epsilon();
}

}  // namespace

bool FloatsEqual(float a, float b) noexcept { return NumbersEqual(a, b); }

bool DoublesEqual(double a, double b) noexcept { return NumbersEqual(a, b); }

bool StringsEqual(const qo::kbl::String& a, const qo::kbl::String& b) noexcept {
  return a.View() == b.View();
}

bool ObjectsEqual(Holdrix::IPluginInstanceVu* a, Holdrix::IPluginInstanceVu* b) {
  if (a == b) return true;
  if (!a || !b || a->GetHandle() != b->GetHandle()) return false;
  qo::kbl::String entityOfA, entityOfB;
  return StringsEqual(a->GetEntityName(entityOfA), b->GetEntityName(entityOfB));
}
