/*
 * Renders one cell of a slice as text, choosing the form by the slice's data type.
 */
#include "samplehost/rvlhost/CellText.h"

#include <charconv>
#include <cmath>
#include <concepts>
#include <iterator>

#include "common/FormatWide.h"
#include "common/WStringUtilities.h"

namespace rvlhost {
namespace {

template <std::floating_point T>
std::u16string FloatText(T number) {
  const T size = std::abs(number);
  // Zero and sizes from 1e-6 up to, but not including, 1e17 are written out, so 0.5 stays "0.5"
  // while 1e-7 becomes "1e-07". The limits also keep the longest fixed form, about 25 characters,
  // within the buffer. NaN and infinity fail the comparisons and take the other branch.
  const bool plain = size == 0 || (size >= T(1e-6) && size < T(1e17));
  char text[32];
  const auto format = plain ? std::chars_format::fixed : std::chars_format::scientific;
  return {text, std::to_chars(text, std::end(text), number, format).ptr};
}

std::u16string TimeText(Timestamp time) {
  if (!time.IsSet()) return {};
  constexpr double kHalfNanosecond = 0.5e-9;  // the fields are truncated
  // A fraction stored as 0.2499999999999 would otherwise lose its last step and show as .249999999
  // instead of .25.
  time.SetFraction(time.GetFraction() + kHalfNanosecond);

  uint16_t year, month, day, hour, minute, second, ms, us, ns;
  time.GetDateTime(year, month, day, hour, minute, second, ms, us, ns);
  char16_t text[64];
  FormatWide(text, u"%04d-%02d-%02d %02d:%02d:%02d.%03d%03d%03d", year, month, day, hour, minute,
             second, ms, us, ns);
  // Zeros go first, then the point if nothing follows it: "06:30:00.000000000" becomes "06:30:00".
  // The point keeps the zeros of the seconds from being trimmed too.
  return TrimRight(TrimRight(text, u"0"), u".");
}

}  // namespace

std::u16string CellText(const samplehost::Slice& slice, uint32_t index) {
  if (!slice.HasValue(index)) return {};
  const TypedValues& values = slice.values;
  switch (values.GetType()) {
    case HostDataType::Float32: return FloatText(values.GetFloatAt(index));
    case HostDataType::Float64: return FloatText(values.GetDoubleAt(index));
    case HostDataType::Time: return TimeText(values.GetElements<Timestamp>()[index]);
    case HostDataType::String:
      return std::u16string(values.GetElements<qo::kbl::String>()[index].View());
    default: return FormattedNumber(u"%lld", values.GetInt64At(index)).CStr();
  }
}

}  // namespace rvlhost
