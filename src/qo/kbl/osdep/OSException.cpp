#include "qo/kbl/osdep/OSException.h"

#include <string>

#include "platform/Error.h"

namespace qo::kbl::osdep {
namespace {

using platform::Error;

struct Translation {
  Error error;
  uint32_t code;
};

constexpr Translation kTranslations[] = {
    {Error::None, 0},
    {Error::FileNotFound, 7},
    {Error::PathNotFound, 7},
    {Error::InvalidDrive, 7},
    {Error::TooManyOpenFiles, 11},
    {Error::AccessDenied, 0x80070005},
    {Error::InvalidHandle, 1},
    {Error::InvalidParameter, 1},
    {Error::NotEnoughMemory, 2},
    {Error::OutOfMemory, 2},
    {Error::BadFormat, 23},
    {Error::CurrentDirectory, 8},
    {Error::WriteProtect, 8},
    {Error::SharingViolation, 8},
    {Error::LockViolation, 8},
    {Error::BadUnit, 37},
    {Error::Crc, static_cast<uint32_t>(-508)},
    {Error::HandleEof, 4},
    {Error::HandleDiskFull, 9},
    {Error::FileExists, static_cast<uint32_t>(-98)},
};

}  // namespace

void OSException::LoadSystemMessage() {
  std::string text = platform::AnsiErrorText(Error{systemCode_});
  if (text.empty()) return;
  // The line's closing period goes with the line end.
  if (const size_t lineEnd = text.find('\r'); lineEnd != text.npos) {
    text.resize(lineEnd > 0 ? lineEnd - 1 : 0);
  }
  message_ = text;
}

WinError::WinError() : WinError(static_cast<uint32_t>(platform::LastError())) {}

WinError::WinError(uint32_t systemCode) : OSException(kUnknownError, systemCode) {
  LoadSystemMessage();
}

uint32_t WinError::GetErrorCode() const noexcept {
  for (const auto [error, code] : kTranslations) {
    if (error == Error{GetSystemErrorCode()}) return code;
  }
  return OSException::GetErrorCode();
}

}  // namespace qo::kbl::osdep
