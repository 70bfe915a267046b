#pragma once

#include <memory>

#include "common/RefCounted.h"
#include "platform/System.h"
#include "util/binaryfiles/IFileIO.h"

namespace qo::util::file {

// IFileIO over a file of the operating system, with the sharing rules and error numbers of Win32
// on every platform.
class FileWin32IO final : public RefCounted<IFileIO> {
 public:
  FileWin32IO(const kbl::String& path, bool readOnly) : path_(path), readOnly_(readOnly) {}

  void Open(OpenMode mode) override;
  void Delete() override;
  void Close() override;
  void Flush() override;
  void Seek(uint64_t position) override;

  void WriteByteAt(uint64_t position, uint8_t value) override;
  uint8_t ReadByteAt(uint64_t position) override;
  void Fill(uint64_t position, uint64_t size, uint8_t value) override;
  void Write(uint64_t size, const void* data) override;
  void WriteAt(uint64_t position, uint64_t size, const void* data) override;
  void ReadAt(uint64_t position, uint64_t size, void* buffer) override;
  uint64_t ReadSome(uint64_t size, void* buffer, uint64_t& bytesRead) override;
  void Read(uint64_t size, void* buffer) override;

  uint64_t GetSize() override;
  const kbl::String& GetFileName() const override { return path_; }
  uint64_t GetMaxBufferSize() const override;
  void Truncate() override { TruncateAt(0); }
  void TruncateAt(uint64_t size) override;

 private:
  platform::File& Opened(platform::OpenMode writeMode = platform::OpenMode::WriteExistingOrNew);

  const kbl::String path_;
  const bool readOnly_;
  std::unique_ptr<platform::File> file_;  // null while closed
};

}  // namespace qo::util::file
