#include "util/binaryfiles/FileIOTmpPtr.h"

#include <string>
#include <utility>

#include "common/ScopeGuard.h"
#include "platform/System.h"
#include "util/binaryfiles/Exception.h"
#include "util/binaryfiles/FileUtilities.h"

namespace qo::util::file {
namespace {

FileIOPtr CreateTemporaryFile() {
  platform::System& system = platform::GetSystem();
  std::u16string folder;
  if (system.GetTemporaryFolder(folder) != platform::Error::None) {
    throw Exception(tStatus::CannotOpen, u"Counld not determine temp path!");
  }
  std::u16string path;
  if (system.CreateUniqueFile(folder.c_str(), u"QO", path) != platform::Error::None) {
    throw Exception(tStatus::CannotOpen, u"Counld not determine temp file name!");
  }

  FileIOPtr file;
  ScopeGuard removal([&] {
    if (file) return DeleteScratchFile(*file);
    static_cast<void>(system.Remove(path.c_str()));  // what has no handle yet cannot be in use
  });
  file = Adopt(CreateFileIO(kbl::String(path), /*readOnly=*/false));
  file->Open(OpenMode::Existing);  // it is empty, and keeps the rights it was created with
  removal.Dismiss();
  return file;
}

}  // namespace

FileIOTmpPtr::~FileIOTmpPtr() {
  const ScopeGuard quietly([this] { Reset(); });
}

IFileIO* FileIOTmpPtr::Get() {
  if (!file_) file_ = CreateTemporaryFile();
  return file_.Get();
}

void FileIOTmpPtr::Reset() {
  const FileIOPtr file = std::move(file_);
  if (file) DeleteScratchFile(*file);
}

}  // namespace qo::util::file
