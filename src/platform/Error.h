#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Why a call to the operating system failed: a Win32 error number, on every backend. Numbers
// without a name here occur too.
enum class Error : uint32_t {
  None = 0,
  FileNotFound = 2,
  PathNotFound = 3,
  TooManyOpenFiles = 4,
  AccessDenied = 5,
  InvalidHandle = 6,
  NotEnoughMemory = 8,
  BadFormat = 11,
  OutOfMemory = 14,
  InvalidDrive = 15,
  CurrentDirectory = 16,
  WriteProtect = 19,
  BadUnit = 20,
  Crc = 23,
  GeneralFailure = 31,
  SharingViolation = 32,
  LockViolation = 33,
  HandleEof = 38,
  HandleDiskFull = 39,
  FileExists = 80,
  InvalidParameter = 87,
  DiskFull = 112,
  NameTooLong = 206,
  FileTooLarge = 223,
  DeviceFailure = 1117,
};

// The error of the calling thread's last failed system call.
Error LastError() noexcept;

// The system's own words for an error, closing period and line end included where it has them;
// empty if it has none. The narrow form is in the system ANSI code page.
std::u16string ErrorText(Error error);
std::string AnsiErrorText(Error error);

}  // namespace platform
