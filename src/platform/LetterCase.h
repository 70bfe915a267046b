#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

enum class Order : int32_t { Failed = 0, Less = 1, Equal = 2, Greater = 3 };

// Orders two texts of fewer than 2^31 units as the user would, without regard to case. Narrow
// texts are in the system ANSI code page.
Order CompareIgnoringCase(std::u16string_view a, std::u16string_view b) noexcept;
Order CompareIgnoringCase(std::string_view a, std::string_view b) noexcept;

char16_t ToUpper(char16_t ch) noexcept;
char16_t ToLower(char16_t ch) noexcept;

}  // namespace platform
