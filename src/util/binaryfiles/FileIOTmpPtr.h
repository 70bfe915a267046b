#pragma once

#include "util/binaryfiles/IFileIO.h"

namespace qo::util::file {

// A scratch file in the user's temporary folder: created when first asked for, deleted when let go.
class FileIOTmpPtr {
 public:
  FileIOTmpPtr() = default;
  FileIOTmpPtr(const FileIOTmpPtr&) = delete;
  FileIOTmpPtr& operator=(const FileIOTmpPtr&) = delete;
  ~FileIOTmpPtr();

  // The file, open for reading and writing. It lives until Reset; no reference is added.
  IFileIO* Get();

  // Deletes the file, if there is one, in two attempts at most. The holder is empty afterwards even
  // if that throws.
  void Reset();

 private:
  FileIOPtr file_;
};

}  // namespace qo::util::file
