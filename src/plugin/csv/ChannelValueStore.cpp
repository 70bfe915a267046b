/*
 * Stores typed channel values and converts numbers from records of another type. The constructor
 * fixes the element type. WriteValues then writes elements of that type straight to the array and
 * sends others through Converted, which checks them all with IsAcceptedAs before it converts any.
 */
#include "plugin/csv/ChannelValueStore.h"

#include <cmath>
#include <limits>
#include <utility>

using Holdrix::cErrCodeVu;

namespace {

template <typename To, typename From>
bool IsAcceptedAs(From value) {
  if constexpr (std::is_floating_point_v<To>) {
    // NaN and the infinities pass as they are; a finite number must lie within the type's range.
    return !std::isfinite(value) || std::fabs(value) <= std::numeric_limits<To>::max();
  } else if constexpr (std::is_integral_v<From>) {
    return std::in_range<To>(value);
  } else {
    // -kLowest is a power of two and thus exact, while the largest int64 would round up to it as a
    // double. For int16, 32767.0 passes, but 32768.0, 1.5 and NaN do not.
    constexpr auto kLowest = static_cast<From>(std::numeric_limits<To>::min());
    return value >= kLowest && value < -kLowest && value == std::trunc(value);
  }
}

template <typename To>
std::vector<To> Converted(const TypedValues& values, uint32_t first, uint32_t count) {
  std::vector<To> converted;
  bool convertible = false;
  VisitElementType(values.GetType(), [&]<typename From>(std::type_identity<From>) {
    if constexpr (std::is_arithmetic_v<From> && std::is_arithmetic_v<To>) {
      const std::span<const From> numbers = values.GetElements<From>().subspan(first, count);
      convertible = std::ranges::all_of(numbers, IsAcceptedAs<To, From>);
      if (!convertible) return;
      converted.resize(count);
      std::ranges::transform(numbers, converted.begin(), ConvertNumber<To, From>);
    }
  });
  // Still false if either type is no number, or if one number does not fit.
  if (!convertible) throw cErrCodeVu::TypeMismatch;
  return converted;
}

}  // namespace

ChannelValueStore::ChannelValueStore(HostDataType type) {
  VisitElementType(type, [&]<typename T>(std::type_identity<T>) {
    if constexpr (std::is_assignable_v<decltype(values_), std::vector<T>>) {
      values_ = std::vector<T>();
      type_ = type;
    }
  });
  // type_ is still None if no array of the variant can hold the type.
  if (type_ == HostDataType::None) throw cErrCodeVu::TypeMismatch;
}

uint32_t ChannelValueStore::GetCount() const {
  size_t count = 0;
  Visit([&](auto values) { count = values.size(); });
  return static_cast<uint32_t>(count);
}

void ChannelValueStore::Clear() {
  // A fresh vector gives the memory back, which clear() would not. A store without a type throws
  // here.
  VisitArray(*this, []<typename T>(std::vector<T>& array) { array = std::vector<T>(); });
  flags_ = std::vector<int16_t>();
}

void ChannelValueStore::WriteValues(uint64_t start, const TypedValues& values, uint32_t first,
                                    uint32_t count) {
  VisitArray(*this, [&]<typename T>(std::vector<T>& array) {
    if (values.GetType() == type_) {
      WriteRange(array, start, values.GetElements<T>().subspan(first, count));
    } else {
      // Converted finishes before the array is touched, so a mismatch changes nothing.
      WriteRange<T>(array, start, Converted<T>(values, first, count));
    }
  });
}
