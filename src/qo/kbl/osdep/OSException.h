#pragma once

#include <cstdint>

#include "qo/kbl/Exception.h"
#include "qo/kbl/StringBase.h"

namespace qo::kbl::osdep {

// A call to the operating system failed.
class OSException : public exception::Exception {
 public:
  OSException() : OSException(kUnknownError, 0) {}
  OSException(const LocalString& text, uint32_t systemCode)
      : message_(text), systemCode_(systemCode) {}

  const char* what() const noexcept override { return message_.CStr(); }
  uint32_t GetErrorCode() const noexcept override { return 42; }
  virtual uint32_t GetSystemErrorCode() const noexcept { return systemCode_; }

  // Replaces the message by the first line of the system's text for the code, if it has one.
  void LoadSystemMessage();

 protected:
  static constexpr const char* kUnknownError = "Unknown error";

 private:
  LocalString message_;
  uint32_t systemCode_;
};

// An OSException whose system code is a Win32 error number.
class WinError : public OSException {
 public:
  // The calling thread's last error.
  WinError();
  explicit WinError(uint32_t systemCode);
  WinError(const LocalString& text, uint32_t systemCode) : OSException(text, systemCode) {}

  // The system code, translated into the library's codes.
  uint32_t GetErrorCode() const noexcept override;
};

}  // namespace qo::kbl::osdep
