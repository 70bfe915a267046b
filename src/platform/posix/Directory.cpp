/*
 * Looks up a file's attributes and lists the paths that match a wildcard pattern. FindPaths splits
 * the pattern after its last slash, reads that folder entry by entry and tests each name with
 * Matches, so wildcards have a meaning only in the last part. Names are compared with regard to
 * case, and the paths come in the order in which the system reports them.
 */
#include "platform/Directory.h"

#include <dirent.h>
#include <sys/stat.h>

#include <memory>

#include "platform/posix/Path.h"

namespace platform {
namespace {

constexpr int64_t kSecondsFrom1601To1970 = 11'644'473'600;
constexpr uint64_t kTicksPerSecond = 10'000'000;
constexpr uint64_t kNanosecondsPerTick = 100;

// A star first takes nothing. On a mismatch the last star takes one more character and matching
// resumes behind it: for "aab" and "*ab" the star first tries "", fails at the second 'a', then
// takes "a" and succeeds.
bool MatchesWildcards(std::u16string_view name, std::u16string_view pattern) {
  size_t n = 0;
  size_t p = 0;
  size_t star = pattern.npos;  // the last '*' passed, and where in the name its run ends
  size_t starEnd = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == u'*') {
      star = p++;
      starEnd = n;
    } else if (p < pattern.size() && (pattern[p] == u'?' || pattern[p] == name[n])) {
      ++p;
      ++n;
    } else if (star != pattern.npos) {
      p = star + 1;
      n = ++starEnd;
    } else {
      return false;
    }
  }
  // The name is used up, so what remains of the pattern may only be stars, which can match
  // nothing.
  return pattern.find_first_not_of(u'*', p) == pattern.npos;
}

// A final ".*" also accepts a name without an extension: "*.*" finds "Makefile".
bool Matches(std::u16string_view name, std::u16string_view pattern) {
  return MatchesWildcards(name, pattern) ||
         (pattern.ends_with(u".*") &&
          MatchesWildcards(name, pattern.substr(0, pattern.size() - 2)));
}

struct DirectoryCloser {
  void operator()(DIR* directory) const { closedir(directory); }
};

}  // namespace

std::optional<FileInfo> GetFileInfo(const char16_t* path) {
  struct stat status;
  if (stat(NativePath(path).CStr(), &status) == -1) return std::nullopt;
  // The result counts from 1601 in units of 100 ns: a file dated at the start of 1970 gets
  // 116,444,736,000,000,000.
  const auto seconds = static_cast<uint64_t>(status.st_mtim.tv_sec + kSecondsFrom1601To1970);
  const auto nanoseconds = static_cast<uint64_t>(status.st_mtim.tv_nsec);
  return FileInfo{
      .readOnly = (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0,
      .lastWriteTime = seconds * kTicksPerSecond + nanoseconds / kNanosecondsPerTick,
  };
}

std::vector<std::u16string> FindPaths(const char16_t* pattern) {
  const std::u16string_view whole = pattern;
  const std::u16string folder(whole.substr(0, whole.rfind(u'/') + 1));

  std::vector<std::u16string> paths;
  const std::unique_ptr<DIR, DirectoryCloser> directory(
      opendir(folder.empty() ? "." : NativePath(folder).CStr()));
  if (!directory) return paths;
  while (const dirent* entry = readdir(directory.get())) {
    const std::u16string name = FromNativePath(entry->d_name);
    if (Matches(name, whole.substr(folder.size()))) paths.push_back(folder + name);
  }
  return paths;
}

}  // namespace platform
