/*
 * Bridges the platform layer's types and those of Windows: UTF-16 pointers, last errors and split
 * 64-bit numbers.
 */
#pragma once

#include <windows.h>

#include "platform/Error.h"

namespace platform {

// The system's wide character is ours under another name.
static_assert(sizeof(wchar_t) == sizeof(char16_t));
inline const wchar_t* Native(const char16_t* text) {
  return reinterpret_cast<const wchar_t*>(text);
}
inline wchar_t* Native(char16_t* text) { return reinterpret_cast<wchar_t*>(text); }

// Call this straight after the Win32 call, before another can change the last error.
inline Error ErrorUnless(bool succeeded) { return succeeded ? Error::None : LastError(); }

// Join(1, 2) is 0x100000002; the high half is widened first, as a 32-bit shift by 32 is undefined.
inline uint64_t Join(DWORD high, DWORD low) { return uint64_t{high} << 32 | low; }
inline uint64_t TicksOf(FILETIME time) { return Join(time.dwHighDateTime, time.dwLowDateTime); }

}  // namespace platform
