#pragma once

#include <cstdint>

#include "common/CountedPtr.h"
#include "host/ErrorCode.h"
#include "host/interfaces/HostInterfaces.h"
#include "platform/Module.h"

// Keeps the first host object it is offered, for as long as it lives.
class HostInterfaceHolder {
 public:
  // The holder of this library, which lives until the library is unloaded.
  static HostInterfaceHolder& Instance() noexcept;

  // Does nothing for null, or if a host object is kept already.
  void Attach(Holdrix::IHostVu* host);
  // Throws cErrCodeVu::NoHost if none is kept.
  Holdrix::IHostVu* Get() const;

 private:
  CountedPtr<Holdrix::IHostVu> host_;
};

// A buffer for `count` values from the kept host object, or null if it gives none. Strings arrive
// constructed and are destroyed by VuDelete.
[[nodiscard]] void* VuNew(HostDataType type, uint32_t count);
void VuDelete(HostDataType type, void* data);

// Looks up the exports "VuNew" and "VuDelete" of the host's module; NoMemoryMethods if one is
// missing. Allocation goes through the host object either way.
Holdrix::cErrCodeVu InitMemoryMethods(platform::ModuleHandle hostModule) noexcept;
