#pragma once

#include <cstdint>

namespace platform {

struct WindowsVersion {
  uint32_t major;
  uint32_t minor;
};

// 0.0 on a system that is not Windows.
WindowsVersion GetWindowsVersion() noexcept;

}  // namespace platform
