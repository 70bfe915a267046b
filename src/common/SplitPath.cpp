/*
 * Finds the cuts between the parts of a path as offsets and slices it there; SplitDirectoryAndName
 * joins the slices in pairs.
 */
#include "common/SplitPath.h"

#include <algorithm>
#include <string_view>

using qo::kbl::String;

bool SplitPath(const String& path, String& drive, String& dir, String& name, String& ext) {
  const String copy = path;  // it may be one of the results
  const std::u16string_view text = copy.View();

  // One past a character that is missing is 0.
  const size_t slash = text.find_last_of(u"\\/");
  // Without a slash the whole text is searched: "C:run.csv" gives 2, and the name starts there.
  const size_t dirStart = text.substr(0, slash).find(u':') + 1;
  const size_t nameStart = std::max(dirStart, slash + 1);
  const size_t dot = text.rfind(u'.');
  // A dot in a directory, as in "a.b\run", begins no extension.
  const size_t extStart = dot != text.npos && dot >= nameStart ? dot : text.size();

  drive = text.substr(0, dirStart);
  dir = text.substr(dirStart, nameStart - dirStart);
  name = text.substr(nameStart, extStart - nameStart);
  ext = text.substr(extStart);
  return !drive.IsEmpty() && !dir.IsEmpty() && !ext.IsEmpty();
}

void SplitDirectoryAndName(const String& path, String* directory, String* fileName) {
  String drive, dir, name, ext;
  SplitPath(path, drive, dir, name, ext);
  if (directory) *directory = drive + dir;
  if (fileName) *fileName = name + ext;
}
