#pragma once

#include <cstdint>

namespace qo::kbl::osdep {

// A version of Windows.
struct OSVersion {
  uint32_t major;
  uint32_t minor;

  constexpr bool IsWindowsVista() const noexcept { return major == 6 && minor == 0; }
  constexpr bool IsWindowsXP() const noexcept { return major == 5 && minor == 1; }
  constexpr bool IsWindows2000() const noexcept { return major == 5 && minor == 0; }
};

// The same questions about the running system, which is asked only once.
bool IsWindowsVista() noexcept;
bool IsWindowsXP() noexcept;
bool IsWindows2000() noexcept;

}  // namespace qo::kbl::osdep
