#pragma once

#include <cstdint>
#include <new>

namespace Holdrix {

// The host's error codes. They are thrown by value, bare or inside a ToIntMsgVu, and the host
// catches them by this type's name.
enum class cErrCodeVu : int32_t {
  NoError = 0,
  NotSupported = 1,
  OutOfRange = 14,
  InvalidInstance = 16,
  UnknownDataType = 20,
  NoData = 21,
  NoOwner = 22,
  TypeMismatch = 23,
  NoBuffer = 26,
  UnknownEntity = 31,
  UnknownInstance = 34,
  UnknownAttribute = 35,
  ModelMismatch = 42,
  NoMemoryMethods = 60,
  NoHost = 62,
  InvalidState = 65,  // also: the CSV engine failed
  ReadFailed = 68,
  WriteFailed = 69,  // also: the entity creates no instances
  CannotOpen = 80,
  OutOfMemory = 81,
  ReadOnly = 83,
  UnknownReason = 157,
};

// Runs `action` and reports a memory shortage in it as cErrCodeVu::OutOfMemory.
template <typename Action>
decltype(auto) ReportingShortage(Action action) {
  try {
    return action();
  } catch (const std::bad_alloc&) {
    throw cErrCodeVu::OutOfMemory;
  }
}

}  // namespace Holdrix
