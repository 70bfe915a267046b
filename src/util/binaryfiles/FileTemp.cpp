#include "util/binaryfiles/FileTemp.h"

#include "util/binaryfiles/FileUtilities.h"

namespace qo::util::file {

FileTemp::FileTemp(const kbl::String& path) : file_(Adopt(CreateFileIO(path, /*readOnly=*/false))) {
  file_->Open(OpenMode::Create);
}

void FileTemp::Delete() { DeleteScratchFile(*file_); }

}  // namespace qo::util::file
