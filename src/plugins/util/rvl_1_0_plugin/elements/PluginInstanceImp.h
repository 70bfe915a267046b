#pragma once

#include <cstdint>

#include "common/CountedPtr.h"
#include "common/RefCounted.h"
#include "host/interfaces/HostInterfaces.h"
#include "host/interfaces/IPluginInstanceVu.h"

namespace rvl_1_0 {

class InstElem;

// The handle of an instance. It keeps its owner alive, but not the instance.
class PluginInstanceImp final : public RefCounted<Holdrix::IPluginInstanceVu> {
 public:
  // The caller owns the one reference. Throws cErrCodeVu::NoOwner or OutOfMemory.
  static Holdrix::IPluginInstanceVu* Create(uint64_t handle, Holdrix::IEntityVu* owner);

  Holdrix::QueryStatus QueryInterface(const Holdrix::InterfaceId& id, void** out) override;
  qo::kbl::String& GetName(qo::kbl::String& out) override { return out = u""; }
  uint64_t GetHandle() override { return handle_; }
  qo::kbl::String& GetEntityName(qo::kbl::String& out) override;
  Holdrix::IEntityVu* GetOwner() override { return owner_.Get(); }
  void* Reserved7() override { return nullptr; }
  uint64_t GetUserData() override { return userData_; }
  void SetUserData(uint64_t data) override { userData_ = data; }
  bool IsSame(Holdrix::IPluginInstanceVu* other) override;

 private:
  PluginInstanceImp(uint64_t handle, Holdrix::IEntityVu* owner);

  CountedPtr<Holdrix::IEntityVu> owner_;
  uint64_t handle_;
  uint64_t userData_ = 0;
};

// The instance behind a handle, which is trusted to be one of ours. Null throws
// cErrCodeVu::InvalidInstance.
InstElem& ToInstElem(Holdrix::IPluginInstanceVu* handle);

}  // namespace rvl_1_0
