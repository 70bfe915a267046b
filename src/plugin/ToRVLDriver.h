#pragma once

#include <cstdint>
#include <memory>

#include "common/RefCounted.h"
#include "host/interfaces/PluginInterfaces.h"
#include "plugins/util/rvl_1_0_plugin/GlobalObj.h"

namespace rvl_1_0 {

// The plug-in object: it gives the model of one CSV file the host's two interfaces.
//
// The model root comes into being with the first SetParameters or Open; what needs it before throws
// cErrCodeVu::InvalidState. A null argument throws InvalidInstance if it is a handle, UnknownEntity
// if an entity, NoData if an attribute, and NoHost otherwise.
class ToRVLDriver final : public RefCounted<Holdrix::plugin::IInterface, Holdrix::plugin::IInfo> {
 public:
  using Handle = Holdrix::IPluginInstanceVu;
  using String = qo::kbl::String;

  // The caller owns the one reference. Null if there is no memory.
  static ToRVLDriver* Create() noexcept;

  Holdrix::QueryStatus QueryInterface(const Holdrix::InterfaceId& id, void** out) override;

  void SetParameters(const String& parameters) override;
  void Open() override;
  void Reserved5() override {}
  void CreateModel(Holdrix::IModelVu* model) override;
  void AttachModel(Holdrix::IModelVu* model) override;
  void Commit() override;
  uint64_t Reserved9() override { return 0; }
  bool IsSupported(const int32_t& capability) override;

  uint32_t GetInstanceCount(Holdrix::IEntityVu* entity, void* filter) override;
  void GetInstances(Holdrix::IEntityVu* entity, void* filter, const int32_t& skip,
                    const int32_t& count, TypedValues& out) override;
  void CreateInstance(Holdrix::IEntityVu* entity, Holdrix::IValueSourceVu* initialValues,
                      Handle** out) override;
  void DeleteInstance(Handle* instance) override;
  bool IsInstanceValid(Handle* instance) override;

  uint32_t GetValueCount(Handle* instance, Holdrix::IAttributeVu* attribute) override;
  void GetValue(Handle* instance, ValueBlock& block) override;
  void SetValue(Handle* instance, const ValueBlock& block) override;
  void CopyFrom(Handle* instance, Holdrix::IValueSourceVu* source) override;
  void ReadInstance(Handle* instance, Holdrix::IValueSinkVu* sink) override;
  void TruncateValue(Handle* instance, Holdrix::IAttributeVu* attribute,
                     uint32_t* newCount) override;

  void SetCustomProperty(Handle* instance, const NamedValueBlock& property) override;
  void GetCustomProperty(Handle* instance, NamedValueBlock& property) override;
  void GetCustomProperties(Handle* instance, PropertyList& list) override;
  void SetCustomProperties(Handle* instance, const PropertyList& list) override;
  void DeleteCustomProperty(Handle* instance, const String& name) override;

  void LoadAllInstances() override;
  void Reserved28() override {}
  void GetInstanceKey(Handle* instance, String& key) override;
  void GetInstanceByKey(const String& key, Handle** out) override;

  void GetNames(String& fileName, String& filePath) override;
  String& GetSource(String& out) override { return GetLocation(out); }
  String& GetLocation(String& out) override;

 private:
  ToRVLDriver() = default;

  GlobalObj& EnsureGlobalObj();
  GlobalObj& GetGlobalObj();
  EntityElem& FindEntity(Holdrix::IEntityVu* entity);
  // Hands the model's numeric option, if it has one, to the data source.
  void ApplyModelOption(Holdrix::IModelVu* model);

  String parameters_;
  std::unique_ptr<GlobalObj> globalObj_;
};

}  // namespace rvl_1_0
