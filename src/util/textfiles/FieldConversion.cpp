/*
 * Tells real values from text that merely stands in a field. Conversion gives 0 for "0" and "NA"
 * alike, and HoldsValue is what separates them. It asks the number or time format of the
 * configuration, and NonFiniteValue adds the spellings of NaN and the infinities.
 */
#include "util/textfiles/FieldConversion.h"

#include <limits>

#include "qo/kbl/CText.h"

namespace qo::util::file {
namespace {

bool HoldsNumber(const CsvConfigImp& config, std::u16string_view text) {
  return config.numericFormat->HoldsNumber(text.data(), static_cast<int32_t>(text.size()));
}

}  // namespace

std::optional<double> NonFiniteValue(std::u16string_view text) noexcept {
  using Limits = std::numeric_limits<double>;
  const std::u16string_view spelling = kbl::ViewOf(text.data(), text.size());
  // The comparison is exact, so "nan" does not match.
  if (spelling == u"NaN") return Limits::quiet_NaN();
  if (spelling == u"1.#INF") return Limits::infinity();
  if (spelling == u"-1.#INF") return -Limits::infinity();
  return std::nullopt;
}

bool HoldsValue(const CsvConfigImp& config, std::u16string_view text, FileDataType type) {
  switch (type) {
    using enum FileDataType;
    case Int8:
    case Int16:
    case Int32:
    case Int64:
    case UInt8:
    case UInt16:
    case UInt32:
    case UInt64: return HoldsNumber(config, text);
    case Float32:
    case Float64: return HoldsNumber(config, text) || NonFiniteValue(text).has_value();
    case Time: {
      if (!config.timeFormat) return true;
      conv::TimeRecord time;
      // Only the success of parsing counts here; the parsed time is dropped.
      return config.timeFormat->TryParseChars(text.data(), static_cast<uint32_t>(text.size()),
                                              time);
    }
    default: return true;
  }
}

}  // namespace qo::util::file
