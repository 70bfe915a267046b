/*
 * Gives a constant answer, so a test for any Windows version above 0.0 fails here.
 */
#include "platform/Version.h"

namespace platform {

WindowsVersion GetWindowsVersion() noexcept { return {0, 0}; }

}  // namespace platform
