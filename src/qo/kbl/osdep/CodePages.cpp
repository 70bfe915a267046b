#include "qo/kbl/osdep/CodePages.h"

#include <algorithm>

#include "qo/kbl/CText.h"
#include "qo/kbl/NumericCast.h"
#include "qo/kbl/osdep/OSException.h"

namespace qo::kbl::osdep {
namespace {

using exception::Location;
using platform::CodePage;

constexpr Location kUnknownCodePage{"qo/kbl/osdep/_GetCodePageID", 58};

// Where the conversion in one direction fails.
struct ThrowSites {
  Location notPlain;
  Location sizing;
  Location converting;
};
constexpr const char* kWideToAnsi = "qo/kbl/osdep/WideToAnsi";
constexpr const char* kAnsiToWide = "qo/kbl/osdep/AnsiToWide";
constexpr ThrowSites kNarrowing{{kWideToAnsi, 57}, {kWideToAnsi, 166}, {kWideToAnsi, 176}};
constexpr ThrowSites kWidening{{kAnsiToWide, 57}, {kAnsiToWide, 148}, {kAnsiToWide, 158}};

int32_t LengthOrThrow(platform::Conversion conversion, Location location) {
  if (conversion.error != platform::Error::None) {
    throw WithLocation(WinError(static_cast<uint32_t>(conversion.error)), location);
  }
  return conversion.length;
}

template <typename Result, typename View, typename Converter>
Result Convert(Converter convert, View text, const char* codePageName, const ThrowSites& sites) {
  const CodePage codePage = _GetCodePageID(codePageName);
  if (NumericCast<int32_t>(text.size()) == 0) return {};
  const int32_t length = LengthOrThrow(convert(codePage, text, nullptr, 0), sites.sizing);
  Result result(static_cast<size_t>(length), {});
  LengthOrThrow(convert(codePage, text, result.data(), length), sites.converting);
  return result;
}

template <typename Result, typename View, typename Map>
Result ConvertPlainly(Map map, View text, const char* codePageName, const ThrowSites& sites) {
  const std::string_view name = ViewOf(codePageName);
  if (!name.empty() && name != "US-ASCII") {
    throw WithLocation(exception::InvalidLocale(), sites.notPlain);
  }
  Result result(text.size(), {});
  std::transform(text.begin(), text.end(), result.begin(), map);
  return result;
}

const char16_t* EndOf(const char16_t* text) { return text + ViewOf(text).size(); }

const char* EndOf(const char* text, int32_t maxLength) {
  return text + ViewOf(text, static_cast<size_t>(std::max(maxLength, 0))).size();
}

}  // namespace

CodePage _GetCodePageID(const char* name) {
  const std::string_view text = ViewOf(name);
  if (text.empty()) return CodePage::SystemAnsi;
  if (text == "US-ASCII") return CodePage::UsAscii;
  if (text == "cp932") return CodePage::Japanese;
  throw WithLocation(exception::InvalidLocale(), kUnknownCodePage);
}

std::string WideToAnsi(const char16_t* first, const char16_t* last, const char* codePageName) {
  return Convert<std::string>(platform::Narrow, ViewOf(first, last), codePageName, kNarrowing);
}

std::string WideToAnsi(const char16_t* text, const char* codePageName) {
  return WideToAnsi(text, EndOf(text), codePageName);
}

std::u16string AnsiToWide(const char* first, const char* last, const char* codePageName) {
  return Convert<std::u16string>(platform::Widen, ViewOf(first, last), codePageName, kWidening);
}

std::u16string AnsiToWide(const char* text, int32_t maxLength, const char* codePageName) {
  return AnsiToWide(text, EndOf(text, maxLength), codePageName);
}

namespace plain {

std::string WideToAnsi(const char16_t* first, const char16_t* last, const char* codePageName) {
  const auto narrow = [](char16_t unit) { return unit < 0x100 ? static_cast<char>(unit) : '?'; };
  return ConvertPlainly<std::string>(narrow, ViewOf(first, last), codePageName, kNarrowing);
}

std::string WideToAnsi(const char16_t* text, const char* codePageName) {
  return WideToAnsi(text, EndOf(text), codePageName);
}

std::u16string AnsiToWide(const char* first, const char* last, const char* codePageName) {
  const auto widen = [](char byte) { return char16_t{static_cast<unsigned char>(byte)}; };
  return ConvertPlainly<std::u16string>(widen, ViewOf(first, last), codePageName, kWidening);
}

std::u16string AnsiToWide(const char* text, int32_t maxLength, const char* codePageName) {
  return AnsiToWide(text, EndOf(text, maxLength), codePageName);
}

}  // namespace plain
}  // namespace qo::kbl::osdep
