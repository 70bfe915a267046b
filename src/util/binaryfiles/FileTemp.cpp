#include "util/binaryfiles/FileTemp.h"

namespace qo::util::file {

FileTemp::FileTemp(const kbl::String& path) : file_(Adopt(CreateFileIO(path, /*readOnly=*/false))) {
  file_->Open(OpenMode::Create);
}

}  // namespace qo::util::file
