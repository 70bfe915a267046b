/*
 * Translates errno into the Error values shared by the platforms, and those values into English
 * text. Both text functions draw on the table in TextOf, so they cannot disagree. LastError reads
 * errno as it stands, so it must be called straight after the call that failed, before another one
 * can change it.
 */
#include "platform/Error.h"

#include <cerrno>
#include <string_view>

namespace platform {
namespace {

// The views point to string literals and so stay valid for the whole run. A value without a case
// gives an empty text.
std::string_view TextOf(Error error) {
  switch (error) {
    case Error::None: return "Success";
    case Error::FileNotFound: return "No such file or directory";
    case Error::PathNotFound: return "The path leads to no directory";
    case Error::TooManyOpenFiles: return "Too many open files";
    case Error::AccessDenied: return "Permission denied";
    case Error::InvalidHandle: return "Bad file descriptor";
    case Error::NotEnoughMemory: return "Cannot allocate memory";
    case Error::WriteProtect: return "Read-only file system";
    case Error::GeneralFailure: return "The system reported a failure";
    case Error::SharingViolation: return "The file is in use";
    case Error::FileExists: return "File exists";
    case Error::InvalidParameter: return "Invalid argument";
    case Error::DiskFull: return "No space left on device";
    case Error::NameTooLong: return "File name too long";
    case Error::FileTooLarge: return "File too large";
    case Error::DeviceFailure: return "Input/output error";
    default: return {};
  }
}

}  // namespace

Error LastError() noexcept {
  switch (errno) {
    case 0: return Error::None;
    case ENOENT: return Error::FileNotFound;
    case ENOTDIR:
    case ELOOP: return Error::PathNotFound;
    case EMFILE:
    case ENFILE: return Error::TooManyOpenFiles;
    // EISDIR comes from opening a directory for writing; it shares its value with the other
    // refusals of access.
    case EACCES:
    case EPERM:
    case EISDIR: return Error::AccessDenied;
    case EBADF: return Error::InvalidHandle;
    case ENOMEM: return Error::NotEnoughMemory;
    case EROFS: return Error::WriteProtect;
    // EWOULDBLOCK is what a non-blocking flock reports when another descriptor holds a conflicting
    // lock.
    case EWOULDBLOCK:
    case EBUSY:
    case ETXTBSY: return Error::SharingViolation;
    case EEXIST: return Error::FileExists;
    case EINVAL: return Error::InvalidParameter;
    case ENOSPC:
    case EDQUOT: return Error::DiskFull;
    case ENAMETOOLONG: return Error::NameTooLong;
    case EFBIG: return Error::FileTooLarge;
    case EIO: return Error::DeviceFailure;
    default: return Error::GeneralFailure;
  }
}

std::u16string ErrorText(Error error) {
  const std::string_view text = TextOf(error);
  // Each byte becomes one UTF-16 unit, which is right only as long as the texts in the table are
  // pure ASCII.
  return {text.begin(), text.end()};
}

std::string AnsiErrorText(Error error) { return std::string(TextOf(error)); }

}  // namespace platform
