#pragma once

#include <cstdint>
#include <string>

#include "platform/CodePage.h"

// Conversions between UTF-16 and a code page given by name: "" (the system ANSI code page),
// "US-ASCII" or "cp932". Another name throws exception::InvalidLocale, a failure of the system
// WinError. A null pointer is the empty text.
namespace qo::kbl::osdep {

platform::CodePage _GetCodePageID(const char* name);

std::string WideToAnsi(const char16_t* first, const char16_t* last, const char* codePageName);
std::string WideToAnsi(const char16_t* text, const char* codePageName);

std::u16string AnsiToWide(const char* first, const char* last, const char* codePageName);
// Converts up to the first NUL, but no more than `maxLength` bytes.
std::u16string AnsiToWide(const char* text, int32_t maxLength, const char* codePageName);

// The same without the system's help, for "" and "US-ASCII" only: bytes and the units below 256
// stand for each other, and every other unit becomes '?'.
namespace plain {

std::string WideToAnsi(const char16_t* first, const char16_t* last, const char* codePageName);
std::string WideToAnsi(const char16_t* text, const char* codePageName);

std::u16string AnsiToWide(const char* first, const char* last, const char* codePageName);
std::u16string AnsiToWide(const char* text, int32_t maxLength, const char* codePageName);

}  // namespace plain
}  // namespace qo::kbl::osdep
