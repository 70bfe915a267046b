/*
 * Reports the major and minor Windows version, or 0.0 if the query fails.
 */
#include "platform/Version.h"

#include <windows.h>

namespace platform {

WindowsVersion GetWindowsVersion() noexcept {
  OSVERSIONINFOA info{};
  // The call fails unless the size is set.
  info.dwOSVersionInfoSize = sizeof info;
  GetVersionExA(&info);
  return {info.dwMajorVersion, info.dwMinorVersion};
}

}  // namespace platform
