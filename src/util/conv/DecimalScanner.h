#pragma once

#include <cstdint>
#include <string_view>

// Decimal text to double in integer arithmetic, so that a file reads as the same bits in every
// locale and on every target. Nothing here allocates or fails.
//
// A number is white space, an optional sign, digits with at most one '.', and an optional exponent:
// one of e, E, d and D, then '+', '-', a blank or nothing, then digits. Whatever follows is
// ignored, and a text without a number gives 0. The first 17 significant digits count; further ones
// are dropped, not rounded. There is no word for infinity or NaN.
namespace qo::util::conv {

double WideStringToDouble(const char16_t* text) noexcept;
double ScanDouble(const char* text) noexcept;

// For a text that need not be terminated, and in which `point` (no NUL) stands for a '.'.
double ScanDouble(std::u16string_view text, char16_t point = u'.') noexcept;

// Whether `text` starts with a number for ScanDouble to read, rather than giving 0 for none: white
// space, a sign, then a digit, or a '.' or `point` and a digit.
bool StartsWithNumber(std::u16string_view text, char16_t point = u'.') noexcept;

// Reads the digits at the start of a text as those after a decimal point: "25" gives 0.25.
double ScanFraction(std::u16string_view text) noexcept;

// Also tells, unless `end` is null, where the number ends: at `text` if there is none. An exponent
// with a blank in it counts for the value, but lies beyond the end.
double WideStringToDoubleEnd(const char16_t* text, const char16_t** end) noexcept;

// digits x 10^exponent, for up to 19 digit values (0 to 9), the most significant first.
double DigitsToDouble(const uint8_t* digits, uint32_t count, int32_t exponent) noexcept;

}  // namespace qo::util::conv
