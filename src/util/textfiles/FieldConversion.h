#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <optional>
#include <string_view>

#include "util/binaryfiles/FileDataType.h"
#include "util/conv/TimeRecord.h"
#include "util/textfiles/CsvConfigImp.h"

// From the text of a field to a value, in the number and time formats of a dialect. The text is no
// longer than the head of a Token, and NULs may follow it.
namespace qo::util::file {

// NaN or an infinity, if that is what the text up to its first NUL spells.
std::optional<double> NonFiniteValue(std::u16string_view text) noexcept;

// Whether the text holds a value of the type, and is not just something in its place, as "NA", "-"
// or "n/a" are. Numbers must start with one; text always holds a value. Without a time format, any
// text may be a time.
bool HoldsValue(const CsvConfigImp& config, std::u16string_view text, FileDataType type);

// Converts whatever the text holds: a text without a number gives 0.
template <std::integral T>
void ConvertField(const CsvConfigImp& config, std::u16string_view text, T& value) {
  const auto count = static_cast<int32_t>(text.size());
  if constexpr (sizeof(T) > sizeof(int32_t)) {
    value = config.numericFormat->ToInt64(text.data(), count);
  } else {
    value = static_cast<T>(config.numericFormat->ToInt32(text.data(), count));
  }
}

template <std::floating_point T>
void ConvertField(const CsvConfigImp& config, std::u16string_view text, T& value) {
  double number = config.numericFormat->ToDouble(text.data(), static_cast<int32_t>(text.size()));
  // This is all that the number format makes of the non-finite spellings.
  if (number == 0 || std::abs(number) == 1) number = NonFiniteValue(text).value_or(number);
  value = static_cast<T>(number);
}

inline void ConvertField(const CsvConfigImp& config, std::u16string_view text,
                         conv::TimeRecord& value) {
  value = config.RequireTimeFormat().ParseChars(text.data(), static_cast<uint32_t>(text.size()));
}

// Converts the text if it holds a value of the type, and tells whether it did; `value` is
// untouched if not.
template <typename T>
requires std::integral<T> || std::floating_point<T>
bool ConvertValue(const CsvConfigImp& config, std::u16string_view text, T& value) {
  constexpr FileDataType kType =
      std::floating_point<T> ? FileDataType::Float64 : FileDataType::Int64;
  T converted;
  ConvertField(config, text, converted);
  // Only a number can give anything but 0.
  if (converted == 0 && !HoldsValue(config, text, kType)) return false;
  value = converted;
  return true;
}

inline bool ConvertValue(const CsvConfigImp& config, std::u16string_view text,
                         conv::TimeRecord& value) {
  return config.RequireTimeFormat().TryParseChars(text.data(), static_cast<uint32_t>(text.size()),
                                                  value);
}

}  // namespace qo::util::file
