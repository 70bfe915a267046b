#include "util/binaryfiles/FileWin32IO.h"

#include <algorithm>
#include <utility>

#include "util/binaryfiles/ByteBuffer.h"
#include "util/binaryfiles/Exception.h"
#include "util/binaryfiles/FileUtilities.h"

namespace qo::util::file {
namespace {

using platform::Error;

constexpr uint64_t kMaxBufferSize = uint64_t{50} * 1024 * 1024;

void Check(Error error, tStatus status, const char16_t* message) {
  if (error != Error::None) throw Exception(status, message);
}

// <action> "<path>"<purpose>! (<the system's reason>)
kbl::String Describe(const char16_t* action, const kbl::String& path, const char16_t* purpose,
                     Error error) {
  return action + (u" \"" + path + u"\"") + purpose + u"! (" +
         FormatSystemError(static_cast<uint32_t>(error)) + u")";
}

}  // namespace

IFileIO* CreateFileIO(const kbl::String& path, bool readOnly) {
  return ReportingShortage(u"Unable to create IFileIO interface!",
                           [&] { return new FileWin32IO(path, readOnly); });
}

platform::File& FileWin32IO::Opened(platform::OpenMode writeMode) {
  if (file_) return *file_;
  const Error error = platform::GetSystem().Open(
      path_.CStr(), readOnly_ ? platform::OpenMode::Read : writeMode, file_);
  if (error == Error::None) return *file_;

  const char16_t* purpose = readOnly_ ? u" to read" : u" to read & write";
  if (error == Error::AccessDenied) {
    throw Exception(tStatus::AccessDenied,
                    Describe(u"No access rights to open", path_, purpose, error));
  }
  throw Exception(tStatus::CannotOpen, Describe(u"Unable to open", path_, purpose, error));
}

void FileWin32IO::Open(OpenMode mode) {
  Opened(mode == OpenMode::Existing ? platform::OpenMode::WriteExisting
                                    : platform::OpenMode::WriteEmptied);
}

void FileWin32IO::Delete() {
  file_.reset();  // what a failed close may lose is about to go anyway
  Check(platform::GetSystem().Remove(path_.CStr()), tStatus::BadHandle, u"unable to delete file!");
}

void FileWin32IO::Close() {
  if (const auto file = std::move(file_)) {
    Check(file->Close(), tStatus::BadHandle, u"unable to close file handle!");
  }
}

void FileWin32IO::Flush() {
  Check(Opened().Flush(), tStatus::BadHandle, u"Unable to flush the file!");
}

void FileWin32IO::Seek(uint64_t position) {
  Check(Opened().Seek(position), tStatus::BadPosition, u"unable to move the file pointer!");
}

void FileWin32IO::WriteByteAt(uint64_t position, uint8_t value) {
  WriteAt(position, sizeof value, &value);
}

uint8_t FileWin32IO::ReadByteAt(uint64_t position) {
  uint8_t value = 0;
  ReadAt(position, sizeof value, &value);
  return value;
}

void FileWin32IO::Fill(uint64_t position, uint64_t size, uint8_t value) {
  const uint64_t piece = std::min(GetMaxBufferSize(), size);
  ByteBuffer buffer(static_cast<uint32_t>(piece), value);
  Seek(position);
  for (uint64_t left = size; left > 0; left -= std::min(piece, left)) {
    Write(std::min(piece, left), buffer.GetAt(0));
  }
}

void FileWin32IO::Write(uint64_t size, const void* data) {
  uint32_t written = 0;
  Check(Opened().Write(data, static_cast<uint32_t>(size), written), tStatus::WriteFailed,
        u"Writing data to file produced error!");
  if (written != size) throw Exception(tStatus::WriteFailed, u"Not enough bytes written to file!");
}

void FileWin32IO::WriteAt(uint64_t position, uint64_t size, const void* data) {
  Seek(position);
  Write(size, data);
}

void FileWin32IO::ReadAt(uint64_t position, uint64_t size, void* buffer) {
  Seek(position);
  Read(size, buffer);
}

uint64_t FileWin32IO::ReadSome(uint64_t size, void* buffer, uint64_t& bytesRead) {
  uint32_t read = 0;
  Check(Opened().Read(buffer, static_cast<uint32_t>(size), read), tStatus::ReadFailed,
        u"Reading data from file produced error!");
  return bytesRead = read;
}

void FileWin32IO::Read(uint64_t size, void* buffer) {
  if (uint64_t read = 0; ReadSome(size, buffer, read) != size) {
    throw Exception(tStatus::ReadFailed, u"Not enough bytes read from file!");
  }
}

uint64_t FileWin32IO::GetSize() {
  uint64_t size = 0;
  Check(Opened().GetSize(size), tStatus::BadHandle, u"unable to determine file size!");
  return size;
}

uint64_t FileWin32IO::GetMaxBufferSize() const { return kMaxBufferSize; }

void FileWin32IO::TruncateAt(uint64_t size) {
  Seek(size);
  if (const Error error = Opened().SetEnd(); error != Error::None) {
    throw Exception(tStatus::CannotResize, Describe(u"Unable to resize", path_, u"", error));
  }
}

}  // namespace qo::util::file
