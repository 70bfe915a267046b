#pragma once

#include "host/values/ValueBlock.h"
#include "qo/kbl/StringBase.h"
#include "util/binaryfiles/store/IFile.h"

// The temporary binary store in which the new columns of one model can wait for the commit. The
// file is made on first use and deleted with this object. Only host errors are thrown.
class ExternalCache {
 public:
  using IChannel = qo::util::file::bin::IChannel;
  using IFile = qo::util::file::bin::IFile;

  ExternalCache() = default;
  ExternalCache(const ExternalCache&) = delete;
  ExternalCache& operator=(const ExternalCache&) = delete;
  ~ExternalCache();

  // Without a name the cache is off. A file that has been made stays where it is.
  const qo::kbl::String& GetFileName() const noexcept { return fileName_; }
  void SetFileName(const qo::kbl::String& name) { fileName_ = name; }

  // Throws cErrCodeVu::CannotOpen if there is no name.
  IFile& GetFile();
  bool IsTypeSupported(HostDataType type);

  // A channel of the store that holds these values; null for the types None and Object.
  IChannel* CreateChannel(const TypedValues& values);
  // Overwrites or appends. Throws OutOfRange for a start beyond the channel's values, and
  // TypeMismatch for another type than theirs. A write that fails adds no values.
  void WriteValues(const ValueBlock& block, IChannel& channel);

 private:
  void OpenStore();

  qo::util::file::FileIOPtr io_;  // set once the file on the disk is ours
  qo::util::file::bin::IFilePtr file_;
  qo::kbl::String fileName_;
};
