/*
 * Composes the opening elements of a parameter string around an escaped path, so that special
 * characters in a file name are not taken for markup.
 */
#include "samplehost/Parameters.h"

#include "common/WStringUtilities.h"

namespace samplehost {
namespace {

std::u16string Escaped(std::u16string_view path) {
  // The ampersand must be replaced first. Done last, it would also hit the entities just made, and
  // "<" would end up as "&amp;lt;".
  return ReplaceAll(ReplaceAll(ReplaceAll(path, u"&", u"&amp;"), u"<", u"&lt;"), u">", u"&gt;");
}

}  // namespace

std::u16string ForReading(std::u16string_view path) {
  return u"<filename readonly=\"yes\">" + Escaped(path) + u"</filename>";
}

std::u16string ForAppending(std::u16string_view path) {
  return u"<filename>" + Escaped(path) + u"</filename>";
}

std::u16string ForCreating(std::u16string_view path) {
  return ForAppending(path) + u"<model>" + ModelUri() + u"</model>";
}

std::u16string ModelUri() { return u"http://" RVLCSV_MODEL_HOST "/DataModels/ZIV/RVL/1_0"; }

}  // namespace samplehost
