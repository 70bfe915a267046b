#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// What a directory knows of one of its entries.
struct FileInfo {
  bool readOnly;
  uint64_t lastWriteTime;  // in units of 100 ns since 1601-01-01 UTC
};

// Nothing if there is no such entry or it cannot be examined.
std::optional<FileInfo> GetFileInfo(const char16_t* path);

// The entries, "." and ".." included, whose names match the last component of `pattern`, each
// preceded by the pattern's directory. '*' matches any run of characters and '?' any one; a closing
// ".*" also matches a name without extension. Empty if the directory cannot be searched.
std::vector<std::u16string> FindPaths(const char16_t* pattern);

}  // namespace platform
