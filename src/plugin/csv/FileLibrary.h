#pragma once

#include <cstdint>

#include "host/ErrorCode.h"
#include "host/values/HostDataType.h"
#include "util/binaryfiles/Exception.h"
#include "util/textfiles/ICsvChannels.h"

// Where the file libraries, which know nothing of the host, meet the host's types and errors.

namespace file = qo::util::file;
using file::FileDataType;

// Runs `action` and reports any failure of the file libraries in it as the bare `code`.
template <typename Action>
decltype(auto) ReportingFileFailure(Holdrix::cErrCodeVu code, Action action) {
  try {
    return action();
  } catch (const file::Exception&) {
    throw code;
  }
}

// The same with the code for everything but opening.
template <typename Action>
decltype(auto) ReportingFileFailure(Action action) {
  return ReportingFileFailure(Holdrix::cErrCodeVu::InvalidState, action);
}

// The type in which the host sees a column; None for a type that no column has.
constexpr HostDataType MapFileTypeToDataType(FileDataType type) noexcept {
  switch (type) {
    case FileDataType::Int16: return HostDataType::Int16;
    case FileDataType::Int32: return HostDataType::Int32;
    case FileDataType::Int64: return HostDataType::Int64;
    case FileDataType::Float32: return HostDataType::Float32;
    case FileDataType::Float64: return HostDataType::Float64;
    case FileDataType::String: return HostDataType::String;
    case FileDataType::Time: return HostDataType::Time;
    default: return HostDataType::None;
  }
}
