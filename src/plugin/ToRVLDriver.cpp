/*
 * Answers the host's calls on the plug-in object by checking the arguments and passing the work
 * on. Entities are looked up through the GlobalObj, which EnsureGlobalObj makes once and
 * GetGlobalObj demands; handles lead to their InstElem through ToInstElem. SetParameters stores
 * what a later Open uses, and CreateModel or AttachModel then hands the model's numeric option to
 * the root data before passing on the model itself. Failures leave as exceptions.
 */
#include "plugin/ToRVLDriver.h"

#include <algorithm>
#include <limits>
#include <new>
#include <vector>

#include "common/ScopeGuard.h"
#include "host/ToIntMsgVu.h"
#include "plugin/csv/ToRootData.h"
#include "plugins/util/rvl_1_0_plugin/HostObjects.h"
#include "plugins/util/rvl_1_0_plugin/elements/PluginInstanceImp.h"
#include "plugins/util/rvl_1_0_plugin/elements/Relations.h"

namespace rvl_1_0 {
namespace {

using Holdrix::cErrCodeVu;
using Holdrix::IAttributeVu;
using Holdrix::IEntityVu;
using Holdrix::IModelVu;
using Holdrix::ToIntMsgVu;

constexpr char kSource[] = "ToRVLDriver";
constexpr Holdrix::MessageHead kSkipsTooMany{kSource, 237, cErrCodeVu::OutOfRange};
constexpr Holdrix::MessageHead kEmptyKey{kSource, 298, cErrCodeVu::InvalidInstance};
constexpr Holdrix::MessageHead kNoSuchProperty{kSource, 398, cErrCodeVu::UnknownAttribute};

// The host's numbers. Of the capabilities, we know the meaning of only one.
constexpr uint32_t kNumericOptionProperty = 6;
constexpr int32_t kWriteCapability = 2;
constexpr int32_t kOtherCapabilities[] = {0, 1, 3, 4, 6};

template <typename T>
T& Argument(T* pointer) {
  return Required(pointer, cErrCodeVu::NoHost);
}

// Overload resolution prefers this to the template, so a null attribute gives NoData instead of
// NoHost.
IAttributeVu& Argument(IAttributeVu* attribute) { return Required(attribute, cErrCodeVu::NoData); }

// If one request fails, the handles that the earlier ones got are released.
void FillRequests(InstElem& instance, CoTaskVector<ValueBlock>& requests) {
  std::vector<ValueBlock*> blocks;
  std::vector<const void*> hostBuffers;  // what a request came with is not ours to release
  for (ValueBlock& request : requests) {
    // These point into requests, which therefore must not grow or shrink until the guard is done.
    blocks.push_back(&request);
    hostBuffers.push_back(request.Values().GetData());
  }
  ScopeGuard release([&] {
    for (size_t i = 0; i < blocks.size(); ++i) {
      // A changed buffer shows that GetValues filled this request. One that still has its first
      // buffer is skipped.
      if (blocks[i]->Values().GetData() != hostBuffers[i]) ReleaseAll(blocks[i]->Values());
    }
  });
  instance.GetValues(blocks);
  release.Dismiss();
}

}  // namespace

// The object

ToRVLDriver* ToRVLDriver::Create() noexcept try {
  return new ToRVLDriver;
} catch (const std::bad_alloc&) {
  return nullptr;
}

Holdrix::QueryStatus ToRVLDriver::QueryInterface(const Holdrix::InterfaceId& id, void** out) {
  // The pointer goes out untyped, so it must already be that of the requested interface.
  if (id == IID_IInfo) return AnswerQuery<IInfo>(this, out);
  return AnswerQuery<IInterface>(id == IID_IInterface ? this : nullptr, out);
}

GlobalObj& ToRVLDriver::EnsureGlobalObj() {
  if (!globalObj_) {
    // If creation throws, globalObj_ stays null and the next call tries again.
    globalObj_ = Holdrix::ReportingShortage(
        [] { return std::make_unique<GlobalObj>(Adopt(ToRootData::Create())); });
  }
  return *globalObj_;
}

GlobalObj& ToRVLDriver::GetGlobalObj() {
  return Required(globalObj_.get(), cErrCodeVu::InvalidState);
}

EntityElem& ToRVLDriver::FindEntity(IEntityVu* entity) {
  return GetGlobalObj().GetEntityOf(entity);
}

// The file and the model

void ToRVLDriver::SetParameters(const String& parameters) {
  // This comes first: if it throws, the stored parameters are unchanged.
  GlobalObj& globalObj = EnsureGlobalObj();
  parameters_ = parameters;
  globalObj.SetParameters(parameters_);
}

void ToRVLDriver::Open() {
  GlobalObj& globalObj = EnsureGlobalObj();
  globalObj.Open(parameters_);
  // Drops an option that an earlier model set; CreateModel and AttachModel may set one again.
  globalObj.GetRootData().SetNumericOption(std::numeric_limits<double>::quiet_NaN());
}

void ToRVLDriver::CreateModel(IModelVu* model) {
  // The option is set first, so that the root data has it while the model is created. A null model
  // passes through here and is rejected in the next line.
  ApplyModelOption(model);
  GetGlobalObj().CreateModel(Argument(model));
}

void ToRVLDriver::AttachModel(IModelVu* model) {
  ApplyModelOption(model);
  GetGlobalObj().AttachModel(Argument(model));
}

void ToRVLDriver::ApplyModelOption(IModelVu* model) {
  void* face = nullptr;
  if (model) model->QueryInterface(IID_IPropertiesVu, &face);
  // Takes over the reference from QueryInterface and releases it on return. A null model, or one
  // without the interface, ends here.
  const auto properties = Adopt(static_cast<Holdrix::IPropertiesVu*>(face));
  if (!properties) return;
  TypedValues option;
  properties->GetProperty(kNumericOptionProperty, option);
  // Anything but a single Float64 is ignored, so two values, or one integer, leave the option as
  // it was.
  if (option.GetCount() == 1 && option.GetType() == HostDataType::Float64) {
    GetGlobalObj().GetRootData().SetNumericOption(option.GetDouble());
  }
}

void ToRVLDriver::Commit() { GetGlobalObj().Commit(); }

bool ToRVLDriver::IsSupported(const int32_t& capability) {
  // Before the root exists nothing is known to be read-only, so writing counts as supported.
  if (capability == kWriteCapability) return !globalObj_ || !globalObj_->GetRootData().IsReadOnly();
  return std::ranges::count(kOtherCapabilities, capability) > 0;
}

void ToRVLDriver::GetNames(String& fileName, String& filePath) {
  GetGlobalObj().GetFileName(fileName);
  GetGlobalObj().GetFilePath(filePath);
}

qo::kbl::String& ToRVLDriver::GetLocation(String& out) { return GetGlobalObj().GetLocation(out); }

// Instances

uint32_t ToRVLDriver::GetInstanceCount(IEntityVu* entity, void* filter) {
  return FindEntity(entity).GetInstanceCount(filter);
}

void ToRVLDriver::GetInstances(IEntityVu* entity, void* filter, const int32_t& skip,
                               const int32_t& count, TypedValues& out) {
  const EntityElem::Instances& instances = FindEntity(entity).GetInstances(filter);
  const auto available = static_cast<int32_t>(instances.size());
  // Skipping exactly all instances is allowed. With 10 instances, skip 8 and count 5 ask
  // MakeHandles for min(5, 2) = 2 handles from index 8.
  if (skip < 0 || skip > available) {
    throw ToIntMsgVu(kSkipsTooMany)
        << u"Should skip " << skip << u" but only " << available << u" available!";
  }
  MakeHandles([&](uint32_t i) -> InstElem& { return *instances[i]; }, static_cast<uint32_t>(skip),
              std::min(count, available - skip), out);
}

void ToRVLDriver::CreateInstance(IEntityVu* entity, Holdrix::IValueSourceVu* initialValues,
                                 Handle** out) {
  EntityElem& element = FindEntity(entity);
  // Checked before the instance is created; otherwise a null out would leave a new instance that
  // the caller has no handle to.
  Handle*& result = Argument(out);
  result = element.CreateInstance(initialValues).CreateHandle();
}

void ToRVLDriver::DeleteInstance(Handle* instance) {
  // This check must precede the call on the handle, which may be null. The entity is then found by
  // name, because it, not the instance, does the deleting.
  InstElem& element = ToInstElem(instance);
  String entityName;
  instance->GetEntityName(entityName);
  GetGlobalObj().GetEntity(entityName).DeleteInstance(element);
}

// A null handle throws here instead of giving false.
bool ToRVLDriver::IsInstanceValid(Handle* instance) { return ToInstElem(instance).IsValid(); }

void ToRVLDriver::LoadAllInstances() { GetGlobalObj().LoadAllInstances(); }

void ToRVLDriver::GetInstanceKey(Handle* instance, String& key) {
  key = GetGlobalObj().MakeInstanceKey(ToInstElem(instance));
}

void ToRVLDriver::GetInstanceByKey(const String& key, Handle** out) {
  if (key.IsEmpty()) throw ToIntMsgVu(kEmptyKey) << u"Unable to return instance for empty string!";
  InstElem& instance = GetGlobalObj().GetInstanceByKey(key);
  // Checked before CreateHandle, so a null out leaves no handle without an owner.
  Handle*& result = Argument(out);
  result = instance.CreateHandle();
}

// Values

uint32_t ToRVLDriver::GetValueCount(Handle* instance, IAttributeVu* attribute) {
  return ToInstElem(instance).GetValueCount(Argument(attribute));
}

void ToRVLDriver::GetValue(Handle* instance, ValueBlock& block) {
  ToInstElem(instance).GetValue(block);
}

void ToRVLDriver::SetValue(Handle* instance, const ValueBlock& block) {
  ToInstElem(instance).SetValue(block);
}

void ToRVLDriver::CopyFrom(Handle* instance, Holdrix::IValueSourceVu* source) {
  ToInstElem(instance).CopyFrom(Argument(source));
}

void ToRVLDriver::ReadInstance(Handle* instance, Holdrix::IValueSinkVu* sink) {
  InstElem& element = ToInstElem(instance);
  CoTaskVector<ValueBlock> requests;
  // Argument rejects a null sink here, which the direct uses below rely on.
  Argument(sink).GetRequests(requests);
  FillRequests(element, requests);
  sink->SetValues(requests);

  PropertyList properties;
  // Read before the sink is cleared: if this throws, the sink keeps its old custom properties.
  element.GetCustomProperties(properties);
  sink->ClearCustomProperties();
  for (const NamedValueBlock& property : properties) {
    sink->AddCustomProperty(property.GetName(), property.Values());
  }
}

void ToRVLDriver::TruncateValue(Handle* instance, IAttributeVu* attribute, uint32_t* newCount) {
  ToInstElem(instance).TruncateValue(Argument(attribute), Argument(newCount));
}

// Custom properties

void ToRVLDriver::SetCustomProperty(Handle* instance, const NamedValueBlock& property) {
  ToInstElem(instance).SetCustomProperty(property);
}

void ToRVLDriver::GetCustomProperty(Handle* instance, NamedValueBlock& property) {
  PropertyList properties;
  GetCustomProperties(instance, properties);
  NamedValueBlock* const stored = FindProperty(properties, property.GetName());
  // Swapping hands the value over, and the caller's old contents go with the local list.
  if (stored) return stored->Swap(property);
  throw ToIntMsgVu(kNoSuchProperty)
      << u"Attribute with name '" << property.GetName() << u"' does not exist!";
}

void ToRVLDriver::GetCustomProperties(Handle* instance, PropertyList& list) {
  ToInstElem(instance).GetCustomProperties(list);
}

void ToRVLDriver::SetCustomProperties(Handle* instance, const PropertyList& list) {
  ToInstElem(instance).SetCustomProperties(list);
}

void ToRVLDriver::DeleteCustomProperty(Handle* instance, const String& name) {
  ToInstElem(instance).DeleteCustomProperty(name);
}

}  // namespace rvl_1_0
