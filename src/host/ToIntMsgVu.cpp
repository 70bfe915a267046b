#include "host/ToIntMsgVu.h"

#include <string_view>

namespace Holdrix {
namespace {

using qo::kbl::String;

String StemOf(const char* path) {
  std::string_view name = qo::kbl::ViewOf(path);
  name.remove_prefix(name.find_last_of("/\\") + 1);
  name = name.substr(0, name.rfind('.'));
  return {name.data(), name.data() + name.size()};
}

}  // namespace

void ToIntMsgVu::Clear() {
  static_assert(offsetof(ToIntMsgVu, code_) == 0 && offsetof(ToIntMsgVu, text_) == 8 &&
                sizeof(ToIntMsgVu) == 32);
  code_ = cErrCodeVu::NoError;
  text_.Resize(0);
}

ToIntMsgVu& ToIntMsgVu::Init(const char* sourceFile, uint32_t line, cErrCodeVu code) {
  Clear();
  code_ = code;
  return *this << StemOf(sourceFile) << u"(" << static_cast<int32_t>(line) << u"): ERROR("
               << static_cast<int32_t>(code) << u"): ";
}

ToIntMsgVu& ToIntMsgVu::operator<<(const String& text) {
  text_.Append(text);
  return *this;
}

ToIntMsgVu& ToIntMsgVu::operator<<(const char16_t* text) {
  text_.Append(text);
  return *this;
}

ToIntMsgVu& ToIntMsgVu::operator<<(const char* text) { return *this << String(text); }

ToIntMsgVu& ToIntMsgVu::operator<<(double number) {
  return *this << FormattedNumber(u"%g", number).CStr();
}

}  // namespace Holdrix
