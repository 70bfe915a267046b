/*
 * Implements the counted handle through which the host refers to an instance. It carries the
 * instance's address as a number, which InstElem::CreateHandle puts in and ToInstElem turns back
 * into a reference.
 */
#include "plugins/util/rvl_1_0_plugin/elements/PluginInstanceImp.h"

#include "plugins/util/rvl_1_0_plugin/HostObjects.h"
#include "plugins/util/rvl_1_0_plugin/elements/InstElem.h"

namespace rvl_1_0 {

using Holdrix::cErrCodeVu;
using Holdrix::IPluginInstanceVu;

IPluginInstanceVu* PluginInstanceImp::Create(uint64_t handle, Holdrix::IEntityVu* owner) {
  return Holdrix::ReportingShortage([&] { return new PluginInstanceImp(handle, owner); });
}

PluginInstanceImp::PluginInstanceImp(uint64_t handle, Holdrix::IEntityVu* owner)
    : owner_(&Required(owner, cErrCodeVu::NoOwner)), handle_(handle) {}

Holdrix::QueryStatus PluginInstanceImp::QueryInterface(const Holdrix::InterfaceId& id, void** out) {
  const bool known = id == IID_IPluginInstanceVu || id == IID_IComponent;
  return AnswerQuery<IPluginInstanceVu>(known ? this : nullptr, out);
}

qo::kbl::String& PluginInstanceImp::GetEntityName(qo::kbl::String& out) {
  owner_->GetName(out);
  return out;
}

bool PluginInstanceImp::IsSame(IPluginInstanceVu* other) {
  if (!other || other->GetHandle() != handle_ || other->GetOwner() != owner_.Get()) return false;
  const uint64_t otherData = other->GetUserData();
  // User data of 0 matches anything: 0 and 7 are the same, 5 and 7 are not. So two handles that
  // both equal a third may still differ from each other.
  return userData_ == 0 || otherData == 0 || userData_ == otherData;
}

InstElem& ToInstElem(IPluginInstanceVu* handle) {
  const uint64_t address = handle ? handle->GetHandle() : 0;
  // A null handle and a handle that carries 0 both end here as a null pointer and throw. Any other
  // number is used as an address, so it must stem from CreateHandle.
  return Required(reinterpret_cast<InstElem*>(address), cErrCodeVu::InvalidInstance);
}

}  // namespace rvl_1_0
