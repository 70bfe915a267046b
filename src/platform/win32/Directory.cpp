/*
 * Reads file attributes and lists matching paths through the system's own search, which interprets
 * the wildcards. The search yields bare names, so FindPaths puts the folder part of the pattern in
 * front of each.
 */
#include "platform/Directory.h"

#include <memory>

#include "platform/win32/Win32.h"

namespace platform {
namespace {

struct SearchCloser {
  void operator()(HANDLE search) const { FindClose(search); }
};

}  // namespace

std::optional<FileInfo> GetFileInfo(const char16_t* path) {
  WIN32_FILE_ATTRIBUTE_DATA data;
  if (!GetFileAttributesExW(Native(path), GetFileExInfoStandard, &data)) return std::nullopt;
  return FileInfo{
      .readOnly = (data.dwFileAttributes & FILE_ATTRIBUTE_READONLY) != 0,
      .lastWriteTime = TicksOf(data.ftLastWriteTime),
  };
}

std::vector<std::u16string> FindPaths(const char16_t* pattern) {
  const std::u16string_view whole = pattern;
  // A colon also ends the folder part: "C:*.txt" gives "C:".
  const std::u16string folder(whole.substr(0, whole.find_last_of(u"\\/:") + 1));

  std::vector<std::u16string> paths;
  WIN32_FIND_DATAW entry;
  const HANDLE search = FindFirstFileW(Native(pattern), &entry);
  // A failed search is not a null handle, so it must be sorted out before the owner takes it and
  // would try to close it.
  if (search == INVALID_HANDLE_VALUE) return paths;
  const std::unique_ptr<void, SearchCloser> owner(search);
  // FindFirstFileW has already delivered the first entry, so it is stored before the next is asked
  // for.
  do {
    const std::wstring_view name = entry.cFileName;
    paths.push_back(folder + std::u16string(name.begin(), name.end()));
  } while (FindNextFileW(search, &entry));
  return paths;
}

}  // namespace platform
