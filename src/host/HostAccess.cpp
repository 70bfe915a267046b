#include "host/HostAccess.h"

using Holdrix::cErrCodeVu;

namespace {

constinit HostInterfaceHolder libraryHolder;
constinit void* hostVuNew = nullptr;
constinit void* hostVuDelete = nullptr;

}  // namespace

HostInterfaceHolder& HostInterfaceHolder::Instance() noexcept { return libraryHolder; }

void HostInterfaceHolder::Attach(Holdrix::IHostVu* host) {
  if (!host_) host_ = CountedPtr(host);
}

Holdrix::IHostVu* HostInterfaceHolder::Get() const {
  if (!host_) throw cErrCodeVu::NoHost;
  return host_.Get();
}

void* VuNew(HostDataType type, uint32_t count) {
  return libraryHolder.Get()->AllocateTyped(type, count);
}

void VuDelete(HostDataType type, void* data) { libraryHolder.Get()->FreeTyped(type, data); }

cErrCodeVu InitMemoryMethods(platform::ModuleHandle hostModule) noexcept {
  hostVuNew = platform::FindSymbol(hostModule, "VuNew");
  hostVuDelete = platform::FindSymbol(hostModule, "VuDelete");
  return hostVuNew && hostVuDelete ? cErrCodeVu::NoError : cErrCodeVu::NoMemoryMethods;
}
