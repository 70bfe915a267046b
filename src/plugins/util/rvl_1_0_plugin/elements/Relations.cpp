/*
 * Moves relations between instances and the host's value blocks. For writing, the
 * SetReferenceValues overloads work out which part of a list the block asks for, and MakeHandles
 * fills it with new handles. For reading, an attribute is looked up by name at the host entity,
 * its value is read into an OwningBlock, and the handles in it are turned back into instances.
 */
#include "plugins/util/rvl_1_0_plugin/elements/Relations.h"

#include <algorithm>
#include <vector>

#include "host/values/TypedValuesGuard.h"
#include "plugins/util/rvl_1_0_plugin/HostObjects.h"
#include "plugins/util/rvl_1_0_plugin/ModelNames.h"
#include "plugins/util/rvl_1_0_plugin/elements/PluginInstanceImp.h"

namespace rvl_1_0 {
namespace {

using Holdrix::cErrCodeVu;
using Holdrix::IAttributeVu;
using Holdrix::IPluginInstanceVu;
using qo::kbl::String;

OwningBlock Read(InstElem& instance, IAttributeVu& attribute, uint32_t count = INT32_MAX) {
  OwningBlock block(&attribute, count);
  instance.GetValue(block);
  return block;
}

}  // namespace

void SetReferenceValue(InstElem& instance, TypedValues& out) {
  MakeHandles([&](uint32_t) -> InstElem& { return instance; }, 0, 1, out);
}

void SetReferenceValues(uint32_t size, const InstanceAt& instanceAt, ValueBlock& block) {
  const int32_t start = block.GetStartIndex();
  // Signed, so that a start beyond the end shows as negative. With 5 instances, a start of 3 and a
  // count of 10, rest is 2 and the handles for 3 and 4 are made. A start of 5 gives none, and 6
  // throws.
  const int32_t rest = static_cast<int32_t>(size) - start;
  if (rest < 0) throw cErrCodeVu::OutOfRange;
  MakeHandles(instanceAt, static_cast<uint32_t>(start),
              std::min(static_cast<int32_t>(block.GetCount()), rest), block.Values());
}

void SetReferenceValues(const InstanceList& list, ValueBlock& block) {
  const auto instanceAt = [&](uint32_t i) -> InstElem& { return *list[i]; };
  SetReferenceValues(static_cast<uint32_t>(list.size()), instanceAt, block);
}

void SetReferenceValues(EntityElem& entity, ValueBlock& block) {
  // This call has to come before CountInstances, which does not load and would otherwise count too
  // few.
  const EntityElem::Instances& instances = entity.GetInstances(nullptr);
  const auto instanceAt = [&](uint32_t i) -> InstElem& { return *instances[i]; };
  SetReferenceValues(entity.CountInstances(), instanceAt, block);
}

void MakeHandles(const InstanceAt& instanceAt, uint32_t start, int32_t count, TypedValues& out) {
  if (count == 0) return;
  // All handles are made before the output is touched, and each is held by a smart pointer, so if
  // one fails the earlier ones are released. A negative count makes none, instead of turning into
  // a huge size.
  std::vector<Holdrix::PluginInstancePtr> handles(static_cast<size_t>(std::max(count, 0)));
  for (Holdrix::PluginInstancePtr& handle : handles) {
    handle.Reset(instanceAt(start++).CreateHandle());
  }
  TypedValuesGuard write(out, HostDataType::Object, count);
  // Detach gives up each reference without releasing it, so from here on the output owns the
  // handles.
  std::ranges::transform(handles, write.GetData<IPluginInstanceVu*>(),
                         &Holdrix::PluginInstancePtr::Detach);
  write.Commit(count);
}

InstanceList MakeInstanceVector(std::span<IPluginInstanceVu* const> handles) {
  InstanceList instances;
  instances.reserve(handles.size());
  for (IPluginInstanceVu* handle : handles) instances.push_back(&ToInstElem(handle));
  return instances;
}

OwningBlock GetAttributeValue(InstElem& instance, const String& name) {
  return Read(instance, AttributeByName(instance, name));
}

String GetInstanceName(InstElem& instance) {
  const OwningBlock name = Read(instance, AttributeByBaseName(instance, attributes::kName), 1);
  // An instance without a name gives an empty string, but an entity without a name attribute
  // throws NoData.
  return name.Values().GetCount() > 0 ? name.Values().GetString() : String();
}

InstElem* GetRelatedInstance(InstElem& instance, const String& relation) {
  const OwningBlock related = Read(instance, AttributeByName(instance, relation), 1);
  // A relation that is empty or whose handle is null gives null. A relation that the entity does
  // not have throws NoData already while it is looked up.
  if (related.Values().GetCount() != 1) return nullptr;
  IPluginInstanceVu* const handle = related.Values().GetObject();
  return handle ? &ToInstElem(handle) : nullptr;
}

InstanceList GetRelatedInstances(InstElem& instance, const String& relation) {
  const OwningBlock related = GetAttributeValue(instance, relation);
  // The pointers outlast the block and its handles, because the entities own the instances. Order
  // and duplicates are kept, and a null handle throws InvalidInstance.
  return MakeInstanceVector(related.Values().GetElements<IPluginInstanceVu*>());
}

IAttributeVu& AttributeByName(InstElem& instance, const String& name) {
  return Required(instance.GetEntity().GetHostEntity().GetAttributeByName(name),
                  cErrCodeVu::NoData);
}

IAttributeVu& AttributeByBaseName(InstElem& instance, const String& baseName) {
  return Required(instance.GetEntity().GetHostEntity().GetAttributeByBaseName(baseName),
                  cErrCodeVu::NoData);
}

}  // namespace rvl_1_0
