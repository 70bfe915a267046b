#pragma once

#include <cstdint>

#include "host/interfaces/HostInterfaces.h"
#include "host/interfaces/IPluginInstanceVu.h"

// What the plug-in offers to the host. Failures are thrown as cErrCodeVu or ToIntMsgVu. Every
// handle that an operation gives out, also inside values, carries one reference that the host owns.
namespace Holdrix::plugin {

// The plug-in object, for one data file. The order of calls is SetParameters, Open, CreateModel or
// AttachModel, then any work on instances and Commit, and last Release.
class IInterface : public IComponent {
 public:
  // A path, or a run of tagged elements.
  virtual void SetParameters(const qo::kbl::String& parameters) = 0;
  virtual void Open() = 0;
  virtual void Reserved5() = 0;
  // Declares the plug-in's namespace to the model.
  virtual void CreateModel(IModelVu* model) = 0;
  // For a model that has the namespace already.
  virtual void AttachModel(IModelVu* model) = 0;
  // Writes new groups, channels and values to the file.
  virtual void Commit() = 0;
  virtual uint64_t Reserved9() = 0;
  virtual bool IsSupported(const int32_t& capability) = 0;

  // Slots 11 to 15: instances.
  virtual uint32_t GetInstanceCount(IEntityVu* entity, void* filter) = 0;
  virtual void GetInstances(IEntityVu* entity, void* filter, const int32_t& skip,
                            const int32_t& count, TypedValues& out) = 0;
  // `initialValues` may be null.
  virtual void CreateInstance(IEntityVu* entity, IValueSourceVu* initialValues,
                              IPluginInstanceVu** out) = 0;
  virtual void DeleteInstance(IPluginInstanceVu* instance) = 0;
  virtual bool IsInstanceValid(IPluginInstanceVu* instance) = 0;

  // Slots 16 to 21: the values of attributes and relations.
  virtual uint32_t GetValueCount(IPluginInstanceVu* instance, IAttributeVu* attribute) = 0;
  virtual void GetValue(IPluginInstanceVu* instance, ValueBlock& block) = 0;
  virtual void SetValue(IPluginInstanceVu* instance, const ValueBlock& block) = 0;
  virtual void CopyFrom(IPluginInstanceVu* instance, IValueSourceVu* source) = 0;
  virtual void ReadInstance(IPluginInstanceVu* instance, IValueSinkVu* sink) = 0;
  virtual void TruncateValue(IPluginInstanceVu* instance, IAttributeVu* attribute,
                             uint32_t* newCount) = 0;

  // Slots 22 to 26: custom properties.
  virtual void SetCustomProperty(IPluginInstanceVu* instance, const NamedValueBlock& property) = 0;
  virtual void GetCustomProperty(IPluginInstanceVu* instance, NamedValueBlock& property) = 0;
  virtual void GetCustomProperties(IPluginInstanceVu* instance,
                                   CoTaskVector<NamedValueBlock>& list) = 0;
  virtual void SetCustomProperties(IPluginInstanceVu* instance,
                                   const CoTaskVector<NamedValueBlock>& list) = 0;
  virtual void DeleteCustomProperty(IPluginInstanceVu* instance, const qo::kbl::String& name) = 0;

  // Slots 27 to 30.
  virtual void LoadAllInstances() = 0;
  virtual void Reserved28() = 0;
  // A key is a text that the host can store to find the instance again.
  virtual void GetInstanceKey(IPluginInstanceVu* instance, qo::kbl::String& key) = 0;
  virtual void GetInstanceByKey(const qo::kbl::String& key, IPluginInstanceVu** out) = 0;

 protected:
  ~IInterface() = default;
};

// The plug-in object's second face: where its data file is.
class IInfo : public IComponent {
 public:
  virtual void GetNames(qo::kbl::String& fileName, qo::kbl::String& filePath) = 0;
  // Both give the path, and return `out`.
  virtual qo::kbl::String& GetSource(qo::kbl::String& out) = 0;
  virtual qo::kbl::String& GetLocation(qo::kbl::String& out) = 0;

 protected:
  ~IInfo() = default;
};

}  // namespace Holdrix::plugin
