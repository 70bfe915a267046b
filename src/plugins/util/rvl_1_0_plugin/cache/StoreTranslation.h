#pragma once

#include "host/values/HostDataType.h"
#include "util/binaryfiles/Exception.h"
#include "util/binaryfiles/FileDataType.h"

// Between the types and errors of the binary store and those of the host.

// Both throw cErrCodeVu::UnknownDataType for a type without counterpart, except that None and
// Object give Undetermined.
qo::util::file::FileDataType HostToFileDataType(HostDataType type);
HostDataType FileToHostDataType(qo::util::file::FileDataType type);

// Throws a ToIntMsgVu with the exception's text and the host's code for its status.
[[noreturn]] void TranslateFileException(const qo::util::file::Exception& exception);

// Runs `action`, which uses the store, and translates its failure.
template <typename Action>
decltype(auto) UsingStore(Action action) {
  try {
    return action();
  } catch (const qo::util::file::Exception& exception) {
    TranslateFileException(exception);
  }
}
