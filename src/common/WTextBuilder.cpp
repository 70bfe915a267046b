#include "common/WTextBuilder.h"

#include "common/FormatWide.h"

WTextBuilder& WTextBuilder::Append(const qo::kbl::String& text) {
  text_.Append(text);
  return *this;
}

WTextBuilder& WTextBuilder::Append(const char16_t* text) {
  text_.Append(text);
  return *this;
}

WTextBuilder& WTextBuilder::Append(int32_t number) {
  return Append(FormattedNumber(u"%d", number).CStr());
}

WTextBuilder& WTextBuilder::Append(uint64_t number) {
  return Append(FormattedNumber(u"%I64u", number).CStr());
}
