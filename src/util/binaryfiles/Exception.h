#pragma once

#include <cstdint>
#include <new>

#include "qo/kbl/StringBase.h"

namespace qo::util::file {

enum class tStatus : int32_t {
  Ok = 0,
  OutOfMemory = -1,
  TypeMismatch = -2,
  Deleted = -3,
  CannotOpen = -4,
  CannotResize = -5,
  UnknownType = -6,
  WrongChannel = -7,
  BadRange = -8,
  Reserved9 = -9,
  Reserved10 = -10,
  Reserved11 = -11,
  WriteRefused = -12,
  Reserved13 = -13,
  ReadFailed = -14,
  WriteFailed = -15,
  BadHandle = -16,
  AccessDenied = -17,
  BadPosition = -18,
  BadEncoding = -19,
  BadFormatter = -20,
  InvalidState = -21,
  NotImplemented = -3000,
};

// Every failure of the file libraries. An empty field or the end of the data is none: those are
// results.
class Exception {
 public:
  // The place of the throw may be given, but is not kept.
  Exception(tStatus code, const kbl::String& message, const char* /*sourceFile*/ = nullptr,
            int32_t /*line*/ = 0)
      : message_(message), code_(code) {}
  Exception(const Exception&) = default;
  Exception& operator=(const Exception&) = default;
  virtual ~Exception() = default;

  tStatus GetCode() const noexcept { return code_; }
  const kbl::String& GetText() const noexcept { return message_; }

 private:
  kbl::String message_;
  tStatus code_;
};

// Runs `action` and reports a memory shortage in it as tStatus::OutOfMemory with this message.
template <typename Action>
decltype(auto) ReportingShortage(const char16_t* message, Action action) {
  try {
    return action();
  } catch (const std::bad_alloc&) {
    throw Exception(tStatus::OutOfMemory, message);
  }
}

}  // namespace qo::util::file
