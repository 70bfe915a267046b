#include "util/textfiles/FieldConversion.h"

#include <limits>

#include "qo/kbl/CText.h"

namespace qo::util::file {

std::optional<double> NonFiniteValue(std::u16string_view text) noexcept {
  using Limits = std::numeric_limits<double>;
  const std::u16string_view spelling = kbl::ViewOf(text.data(), text.size());
  if (spelling == u"NaN") return Limits::quiet_NaN();
  if (spelling == u"1.#INF") return Limits::infinity();
  if (spelling == u"-1.#INF") return -Limits::infinity();
  return std::nullopt;
}

}  // namespace qo::util::file
