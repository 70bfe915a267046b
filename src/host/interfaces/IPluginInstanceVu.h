#pragma once

#include <cstdint>

#include "common/CountedPtr.h"
#include "host/interfaces/IComponent.h"
#include "qo/kbl/StringBase.h"

namespace Holdrix {

class IEntityVu;

// The host's handle of one instance. Every time an instance is handed out it gets a new one. A
// handle may outlive its plug-in object, but must not be given to a plug-in after that.
class IPluginInstanceVu : public IComponent {
 public:
  // Always empty.
  virtual qo::kbl::String& GetName(qo::kbl::String& out) = 0;
  // The same number in all handles of one instance.
  virtual uint64_t GetHandle() = 0;
  virtual qo::kbl::String& GetEntityName(qo::kbl::String& out) = 0;
  // No reference is added.
  virtual IEntityVu* GetOwner() = 0;
  virtual void* Reserved7() = 0;
  // A word for the host's own use, 0 at first.
  virtual uint64_t GetUserData() = 0;
  virtual void SetUserData(uint64_t data) = 0;
  // Whether both stand for one instance and, if both have user data, agree in that too.
  virtual bool IsSame(IPluginInstanceVu* other) = 0;

 protected:
  ~IPluginInstanceVu() = default;
};

using PluginInstancePtr = CountedPtr<IPluginInstanceVu>;

}  // namespace Holdrix
