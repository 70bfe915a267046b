#pragma once

#include <concepts>
#include <cstdint>

#include "platform/LetterCase.h"

// Comparisons of two C texts or two ranges, wide or narrow. A result is negative, zero or positive
// as the first text is less than, equal to or greater than the second.
namespace qo::kbl {

template <typename Char>
concept Character = std::same_as<Char, char> || std::same_as<Char, char16_t>;

// -1, 0 or 1; a comparison that failed counts as equal.
int32_t MapCompareResult(platform::Order order) noexcept;

// In the user's locale and without regard to case: -1, 0 or 1. A text of 2^31 units or more throws
// exception::OutOfRange.
template <Character Char>
int32_t CompareNoCase(const Char* a, const Char* b);
template <Character Char>
int32_t CompareNoCase(const Char* first1, const Char* last1, const Char* first2, const Char* last2);

// How CompareNoCase treats ranges on Windows 2000: one character at a time. Switches the C
// runtime's character classification to the user's locale, for good.
template <Character Char>
int32_t CompareNoCaseWindows2000(const Char* first1, const Char* last1, const Char* first2,
                                 const Char* last2);

// By unsigned code units. For C texts -1, 0 or 1; for ranges the difference of the first units that
// differ, or else of the lengths.
template <Character Char>
int32_t CompareOrdinal(const Char* a, const Char* b) noexcept;
template <Character Char>
int32_t CompareOrdinal(const Char* first1, const Char* last1, const Char* first2,
                       const Char* last2);

// Like CompareOrdinal for ranges, once the C runtime has brought all letters to one case.
int32_t CompareNoCaseCrt(const char16_t* a, const char16_t* b);
template <Character Char>
int32_t CompareNoCaseCrt(const Char* first1, const Char* last1, const Char* first2,
                         const Char* last2);

}  // namespace qo::kbl
