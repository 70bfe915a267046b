#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <string_view>

#include "qo/kbl/StringBase.h"
#include "qo/kbl/Utf8.h"

namespace test {

// A string's own == ignores case. This one compares exactly and prints readably:
// `EXPECT_EQ(Text(name), u"Speed");`
template <typename Flavour>
auto Text(const qo::kbl::StringBase<Flavour>& text) {
  return std::basic_string(text.View());
}

// For traces, and for tables that are easier to write narrow.
inline std::string Utf8(std::u16string_view text) {
  return qo::kbl::WideToUtf8(text.data(), text.data() + text.size());
}

inline std::u16string Wide(std::string_view utf8) {
  return qo::kbl::Utf8ToWide(utf8.data(), static_cast<uint32_t>(utf8.size()));
}

// The bytes of a text in UTF-16LE.
inline std::string Utf16Bytes(std::u16string_view text) {
  return {reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t)};
}

// The exception that `action` throws. If it throws none, the test ends as failed.
template <typename Exception, typename Action>
Exception Thrown(Action action) {
  try {
    action();
  } catch (const Exception& exception) {
    return exception;
  }
  throw std::logic_error("nothing was thrown");
}

}  // namespace test
