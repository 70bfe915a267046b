#pragma once

#include <cstdint>

#include "qo/kbl/StringBase.h"

// Puts a text together from strings and decimal numbers.
class WTextBuilder {
 public:
  WTextBuilder& Append(const qo::kbl::String& text);
  WTextBuilder& Append(const char16_t* text);
  WTextBuilder& Append(int32_t number);
  WTextBuilder& Append(uint64_t number);
  WTextBuilder& Append(char16_t) = delete;  // would be written as a number

  const qo::kbl::String& GetText() const noexcept { return text_; }

 private:
  qo::kbl::String text_;
};
