#pragma once

#include <cstdint>

#include "common/CountedPtr.h"
#include "qo/kbl/StringBase.h"

namespace qo::util::file {

// What opening a file for writing does to it. A read-only handle opens the existing file in both.
enum class OpenMode : uint8_t {
  Create = 0,  // creates the file, or empties it
  Existing = 1,
};

// One file and a position in it: every byte of the file libraries passes through here.
//
// An operation that needs the file opens it if it is closed; a writable handle then creates a
// missing file. A writable handle shares its file with nobody, a read-only one with other readers.
// Failures throw Exception, and a write that fails may have written a part. One transfer moves less
// than 4 GiB.
class IFileIO {
 public:
  // Does nothing if the file is open.
  virtual void Open(OpenMode mode) = 0;
  // Closes the file and removes it from the disk. The handle stays usable.
  virtual void Delete() = 0;
  virtual void Close() = 0;
  // Returns once everything written is on the disk.
  virtual void Flush() = 0;
  virtual void Seek(uint64_t position) = 0;

  virtual void WriteByteAt(uint64_t position, uint8_t value) = 0;
  virtual uint8_t ReadByteAt(uint64_t position) = 0;
  virtual void Fill(uint64_t position, uint64_t size, uint8_t value) = 0;
  virtual void Write(uint64_t size, const void* data) = 0;
  virtual void WriteAt(uint64_t position, uint64_t size, const void* data) = 0;
  virtual void ReadAt(uint64_t position, uint64_t size, void* buffer) = 0;
  // The one read for which the end of the file is no failure. Returns `bytesRead`.
  virtual uint64_t ReadSome(uint64_t size, void* buffer, uint64_t& bytesRead) = 0;
  virtual void Read(uint64_t size, void* buffer) = 0;

  virtual uint64_t GetSize() = 0;
  virtual const kbl::String& GetFileName() const = 0;

  virtual uint32_t Release() = 0;
  virtual uint32_t AddRef() = 0;

  // The largest piece that fills and copies should move at once.
  virtual uint64_t GetMaxBufferSize() const = 0;
  // Empties the file.
  virtual void Truncate() = 0;
  // Makes the file end at `size`, which becomes the position.
  virtual void TruncateAt(uint64_t size) = 0;

 protected:
  ~IFileIO() = default;
};

using FileIOPtr = CountedPtr<IFileIO>;

// A handle that has not opened its file yet. The caller owns the one reference.
IFileIO* CreateFileIO(const kbl::String& path, bool readOnly);

}  // namespace qo::util::file
