#pragma once

#include <map>
#include <memory>

#include "host/interfaces/HostInterfaces.h"
#include "plugins/util/rvl_1_0_plugin/elements/EntityElem.h"
#include "qo/kbl/StringBase.h"

namespace rvl_1_0 {

// The registry of a model: its entities by name, without regard to case, and its instances by key.
// A key is an id inside an element that is named after the entity:
//
//   <rvl_channel>0 2</rvl_channel>
class BaseElement {
 public:
  // Registers the generic entity under the empty name.
  BaseElement();
  BaseElement(const BaseElement&) = delete;
  BaseElement& operator=(const BaseElement&) = delete;
  virtual ~BaseElement() = default;

  virtual void Open(const qo::kbl::String& parameters) = 0;
  virtual void SetParameters(const qo::kbl::String& parameters) = 0;
  virtual void Commit() = 0;
  virtual GlobalObj& GetGlobalObj() = 0;
  virtual void CreateModel(Holdrix::IModelVu& model) = 0;
  // By default throws cErrCodeVu::NotSupported.
  virtual void AttachModel(Holdrix::IModelVu& model);
  virtual qo::kbl::String& GetFileName(qo::kbl::String& out) = 0;
  virtual qo::kbl::String& GetFilePath(qo::kbl::String& out) = 0;
  virtual qo::kbl::String& GetLocation(qo::kbl::String& out) { return out = u""; }

  // Throws UnknownEntity for null, and ModelMismatch for a name that is taken.
  void AddEntity(const qo::kbl::String& name, std::unique_ptr<EntityElem> entity);
  // An unknown name gives the generic entity.
  EntityElem& GetEntity(const qo::kbl::String& name);
  EntityElem& GetEntityOf(Holdrix::IEntityVu* hostEntity);
  void LoadAllInstances();

  // Gives out the next provisional id, under which the instance is found for good.
  qo::kbl::String RegisterNewInstance(InstElem* instance);
  // For an instance that is destroyed before anybody has learnt its id.
  void ForgetNewestInstance() noexcept { createdInstances_.back() = nullptr; }

  qo::kbl::String MakeInstanceKey(InstElem& instance);
  // Throws InvalidInstance for a text that is no key or has a provisional id that was never given
  // out, and UnknownInstance for any other unknown id.
  InstElem& GetInstanceByKey(const qo::kbl::String& key);

 protected:
  bool HasNamedEntities() const noexcept { return entities_.size() > 1; }
  // Only before there are instances.
  void RemoveNamedEntities() noexcept;

 private:
  InstElem* FindCreatedInstance(const qo::kbl::String& id) const;

  std::map<qo::kbl::String, std::unique_ptr<EntityElem>> entities_;
  InstanceList createdInstances_;  // "#1" comes first; their entities own them
};

}  // namespace rvl_1_0
