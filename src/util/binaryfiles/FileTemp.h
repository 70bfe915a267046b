#pragma once

#include <cstdint>

#include "qo/kbl/StringBase.h"
#include "util/binaryfiles/IFileIO.h"

namespace qo::util::file {

// A file that is written from start to end in order to take the place of another. Destruction
// closes it, and leaves it on the disk.
class FileTemp {
 public:
  // Creates the file, or empties it.
  explicit FileTemp(const kbl::String& path);

  void Write(uint64_t size, const void* data) { file_->Write(size, data); }
  void WriteByte(uint8_t value) { Write(sizeof value, &value); }
  void Flush() { file_->Flush(); }
  void Close() { file_->Close(); }
  // In two attempts, as DeleteScratchFile does.
  void Delete();

 private:
  FileIOPtr file_;
};

}  // namespace qo::util::file
