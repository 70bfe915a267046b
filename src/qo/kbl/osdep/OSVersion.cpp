#include "qo/kbl/osdep/OSVersion.h"

#include "platform/Version.h"

namespace qo::kbl::osdep {
namespace {

OSVersion RunningVersion() noexcept {
  static const platform::WindowsVersion version = platform::GetWindowsVersion();
  return {version.major, version.minor};
}

}  // namespace

bool IsWindowsVista() noexcept { return RunningVersion().IsWindowsVista(); }
bool IsWindowsXP() noexcept { return RunningVersion().IsWindowsXP(); }
bool IsWindows2000() noexcept { return RunningVersion().IsWindows2000(); }

}  // namespace qo::kbl::osdep
