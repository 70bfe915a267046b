#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/CountedPtr.h"
#include "common/WStringUtilities.h"
#include "host/interfaces/HostInterfaces.h"
#include "plugins/util/rvl_1_0_plugin/elements/InstElem.h"

namespace rvl_1_0 {

class BaseElement;
class GlobalObj;

// One entity of the model: it owns its instances and knows them by their ids (InstanceId.h). As it
// stands it is the generic entity, which has no instances and creates none.
//
// The instances of the file are loaded when they are first asked for. The host's filter is handed
// on to LoadInstances. An operation that throws leaves no instance and no id half registered.
class EntityElem {
 public:
  using Instances = std::vector<std::unique_ptr<InstElem>>;

  // `hostEntity` is null if the host's model lacks the entity.
  EntityElem(BaseElement& model, Holdrix::IEntityVu* hostEntity)
      : hostEntity_(hostEntity), model_(model) {}
  EntityElem(const EntityElem&) = delete;
  EntityElem& operator=(const EntityElem&) = delete;
  virtual ~EntityElem() = default;

  virtual uint32_t GetInstanceCount(void* filter);
  // In the order in which they were added.
  virtual const Instances& GetInstances(void* filter);
  // `initialValues` may be null. By default throws cErrCodeVu::WriteFailed.
  virtual InstElem& CreateInstance(Holdrix::IValueSourceVu* initialValues);
  // Always throws UnknownInstance.
  virtual void DeleteInstance(InstElem& instance);
  // Between instances and ids. Both throw UnknownInstance.
  virtual qo::kbl::String& GetInstanceKey(qo::kbl::String& out, const InstElem& instance) const;
  virtual InstElem& FindInstance(const qo::kbl::String& id);
  // Throws UnknownEntity if there is none.
  virtual Holdrix::IEntityVu& GetHostEntity() const;
  virtual void LoadInstances(void* /*filter*/) {}
  virtual bool ContainsInstance(const InstElem& instance) const;

  // In these three a null instance throws InvalidInstance. An id passes to the instance that got it
  // last, and an instance is still found under its earlier ids.
  virtual void SetInstanceKey(const qo::kbl::String& id, InstElem* instance);
  virtual InstElem& AddNewInstance(std::unique_ptr<InstElem> instance);
  virtual InstElem& AddInstance(const qo::kbl::String& id, std::unique_ptr<InstElem> instance);

  // Loads once; after a failure the next call tries again.
  void EnsureInstancesLoaded(void* filter);
  // Null where FindInstance throws UnknownInstance.
  InstElem* TryFindInstance(const qo::kbl::String& id);
  // As FindInstance, for a place that the file has. If a commit has moved its instance away or made
  // it invalid, the place gets a new one.
  InstElem& FindOccupant(const qo::kbl::String& id);
  // Without loading.
  uint32_t CountInstances() const noexcept { return static_cast<uint32_t>(instances_.size()); }
  // Changes whenever what TryFindInstance finds may have changed, so that what it found can be kept
  // as long as this stays.
  uint64_t GetGeneration() const noexcept { return generation_; }
  GlobalObj& GetGlobalObj() const;

 protected:
  // Adds an instance for a place in the file.
  InstElem& Load(const qo::kbl::String& id);
  // Takes back a failed load, of whose instances nobody has heard yet.
  void DiscardInstances() noexcept;

 private:
  // What Load puts in that place. By default throws UnknownInstance.
  virtual std::unique_ptr<InstElem> NewFileInstance();

  CountedPtr<Holdrix::IEntityVu> hostEntity_;
  BaseElement& model_;
  Instances instances_;
  std::unordered_map<const InstElem*, std::u16string> ids_;
  std::map<std::u16string, InstElem*, WStringLessNoCase> instancesById_;
  bool loaded_ = false;
  uint64_t generation_ = 0;
};

}  // namespace rvl_1_0
