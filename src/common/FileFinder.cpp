/*
 * Turns the paths that the platform layer finds for a pattern into a task-memory array, reserved
 * once at full size.
 */
#include "common/FileFinder.h"

#include "platform/Directory.h"

using qo::kbl::String;

CoTaskVector<String> FileFinder::FindFiles(const String& pattern) const {
  const std::vector<std::u16string> found = platform::FindPaths(pattern.CStr());
  CoTaskVector<String> paths(qo::kbl::NumericCast<uint32_t>(found.size()));
  for (const std::u16string& path : found) paths.PushBack(String(path));
  return paths;
}
