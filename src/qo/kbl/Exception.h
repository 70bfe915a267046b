#pragma once

#include <concepts>
#include <cstdint>
#include <exception>

// The exceptions of the base library that have a fixed text. None of them allocates.
namespace qo::kbl::exception {

// Where an exception was thrown. Locations identify failures to callers, so they are named
// constants that do not move with the code.
struct Location {
  const char* file = nullptr;  // a static text
  uint32_t line = 0;
};

class Exception : public std::exception {
 public:
  const char* what() const noexcept override { return "unspecified exception"; }
  virtual uint32_t GetErrorCode() const noexcept { return 0xFFFFFFFF; }

  // Null and 0 when no location was recorded.
  const char* GetFile() const noexcept { return location_.file; }
  uint32_t GetLine() const noexcept { return location_.line; }
  void SetLocation(Location location) noexcept { location_ = location; }

 private:
  Location location_;
};

class OutOfRange : public Exception {
 public:
  const char* what() const noexcept override { return "Out of range"; }
  uint32_t GetErrorCode() const noexcept override { return 0x8ABC7007; }
};

class BoundExceeded : public Exception {
 public:
  const char* what() const noexcept override {
    return "A request was made that would exceed the bounds";
  }
  uint32_t GetErrorCode() const noexcept override { return 0x8ABC7007; }
};

class BufferOverflow : public Exception {
 public:
  const char* what() const noexcept override { return "Buffer overflowed"; }
  uint32_t GetErrorCode() const noexcept override { return 0x8ABC7017; }
};

class DeserializationError : public Exception {
 public:
  const char* what() const noexcept override { return "Failed to deserialize"; }
  uint32_t GetErrorCode() const noexcept override { return 0x8ABC7014; }
};

class InvalidSequence : public Exception {
 public:
  const char* what() const noexcept override { return "Invalid UTF8 encoding sequence"; }
  uint32_t GetErrorCode() const noexcept override { return 0x8ABC7030; }
};

class InvalidLocale : public Exception {
 public:
  const char* what() const noexcept override { return "Invalid locale"; }
  uint32_t GetErrorCode() const noexcept override { return 0x8ABC7024; }
};

// Stamps an exception with its throw site: `throw WithLocation(OutOfRange(), kSumOverflows);`
template <std::derived_from<Exception> E>
E WithLocation(E exception, Location location) {
  exception.SetLocation(location);
  return exception;
}

}  // namespace qo::kbl::exception
