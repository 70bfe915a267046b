#include "util/binaryfiles/FileUtilities.h"

#include <algorithm>
#include <string>

#include "common/FileFinder.h"
#include "common/SplitPath.h"
#include "platform/Directory.h"
#include "platform/System.h"
#include "util/binaryfiles/Exception.h"

namespace qo::util::file {
namespace {

FileIOPtr OpenToRead(const kbl::String& path) {
  FileIOPtr file = Adopt(CreateFileIO(path, /*readOnly=*/true));
  file->Open(OpenMode::Existing);
  return file;
}

}  // namespace

bool IsFileReadOnly(const kbl::String& path) {
  const auto info = platform::GetFileInfo(path.CStr());
  return info && info->readOnly;
}

bool IsFileOlder(const kbl::String& pathA, const kbl::String& pathB) {
  const auto a = platform::GetFileInfo(pathA.CStr());
  const auto b = platform::GetFileInfo(pathB.CStr());
  return !a || (b && a->lastWriteTime >> 32 < b->lastWriteTime >> 32);
}

uint64_t GetFileSizeOfPath(const kbl::String& path) { return OpenToRead(path)->GetSize(); }

bool HasUnicodeBom(IFileIO* file) {
  uint8_t first[sizeof kUnicodeBom] = {};
  uint64_t read = 0;
  file->Seek(0);
  file->ReadSome(sizeof first, first, read);
  return std::ranges::equal(first, kUnicodeBom);
}

bool IsUnicode(IFileIO* file) {
  try {
    return HasUnicodeBom(file);
  } catch (const Exception&) {
    return false;
  }
}

bool IsUnicodeFile(const kbl::String& path) { return IsUnicode(OpenToRead(path).Get()); }

void WriteUnicodeBom(IFileIO* file) { file->WriteAt(0, sizeof kUnicodeBom, kUnicodeBom); }

void DeleteScratchFile(IFileIO& file) {
  try {
    file.Delete();
  } catch (const Exception&) {
    file.Delete();
  }
}

void DeleteFilesWithBaseName(const kbl::String& path) {
  kbl::String drive, dir, name, ext;
  SplitPath(path, drive, dir, name, ext);
  const kbl::String prefix = drive + dir + name + u".";
  for (const kbl::String& found : FileFinder().FindFiles(prefix + u"*")) {
    // The search takes a '*' or '?' in the base name for a wildcard.
    if ((found + u".").Substr(0, prefix.Length()) != prefix) continue;
    static_cast<void>(platform::GetSystem().Remove(found.CStr()));
  }
}

kbl::String FormatSystemError(uint32_t code) {
  std::u16string text = platform::ErrorText(platform::Error{code});
  if (text.ends_with(u"\r\n")) text.resize(text.size() - 2);
  return kbl::String(text);
}

}  // namespace qo::util::file
