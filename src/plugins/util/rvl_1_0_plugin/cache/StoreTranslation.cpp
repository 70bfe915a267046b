/*
 * Translates data types in both directions between host and binary store, and turns the store's
 * exceptions into host errors. Both type functions search one table of pairs, so a type found
 * there comes back unchanged from a round trip. UsingStore calls TranslateFileException from its
 * catch block, which replaces the store's exception with a host one.
 */
#include "plugins/util/rvl_1_0_plugin/cache/StoreTranslation.h"

#include "host/ToIntMsgVu.h"

using Holdrix::cErrCodeVu;
using qo::util::file::FileDataType;
using qo::util::file::tStatus;

namespace {

struct Counterparts {
  HostDataType host;
  FileDataType file;
};

// Each host type and each file type appears once, so the first match is the only one in either
// direction. A new pair added here works both ways.
constexpr Counterparts kCounterparts[] = {
    {HostDataType::UInt8, FileDataType::UInt8},     {HostDataType::Int16, FileDataType::Int16},
    {HostDataType::Int32, FileDataType::Int32},     {HostDataType::Int64, FileDataType::Int64},
    {HostDataType::Float32, FileDataType::Float32}, {HostDataType::Float64, FileDataType::Float64},
    {HostDataType::Time, FileDataType::Time},       {HostDataType::String, FileDataType::String},
    {HostDataType::UInt64, FileDataType::UInt64},   {HostDataType::UInt32, FileDataType::UInt32},
    {HostDataType::UInt16, FileDataType::UInt16},   {HostDataType::Int8, FileDataType::Int8},
};

// Several statuses share one host code, so callers can tell them apart only by the exception's
// text. A status that is not listed becomes InvalidState.
cErrCodeVu HostCodeOf(tStatus status) {
  switch (status) {
    case tStatus::Ok: return cErrCodeVu::NoError;
    case tStatus::OutOfMemory: return cErrCodeVu::OutOfMemory;
    case tStatus::TypeMismatch:
    case tStatus::UnknownType: return cErrCodeVu::UnknownDataType;
    case tStatus::CannotOpen:
    case tStatus::WriteRefused:
    case tStatus::BadHandle:
    case tStatus::AccessDenied: return cErrCodeVu::CannotOpen;
    case tStatus::CannotResize:
    case tStatus::BadRange:
    case tStatus::Reserved13:
    case tStatus::BadPosition: return cErrCodeVu::OutOfRange;
    case tStatus::Reserved11: return cErrCodeVu::NoHost;
    case tStatus::ReadFailed: return cErrCodeVu::ReadFailed;
    case tStatus::WriteFailed: return cErrCodeVu::WriteFailed;
    case tStatus::NotImplemented: return cErrCodeVu::NotSupported;
    default: return cErrCodeVu::InvalidState;
  }
}

}  // namespace

FileDataType HostToFileDataType(HostDataType type) {
  if (type == HostDataType::None || type == HostDataType::Object) return FileDataType::Undetermined;
  // Blob is not in the table, so it translates in this direction only: FileToHostDataType throws
  // UnknownDataType for FileDataType::Blob.
  if (type == HostDataType::Blob) return FileDataType::Blob;
  for (const auto& [host, file] : kCounterparts) {
    if (host == type) return file;
  }
  throw cErrCodeVu::UnknownDataType;
}

HostDataType FileToHostDataType(FileDataType type) {
  for (const auto& [host, file] : kCounterparts) {
    if (file == type) return host;
  }
  throw cErrCodeVu::UnknownDataType;
}

void TranslateFileException(const qo::util::file::Exception& exception) {
  throw Holdrix::ToIntMsgVu(HostCodeOf(exception.GetCode()), exception.GetText());
}
