#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "host/values/ValueBlock.h"
#include "plugins/util/rvl_1_0_plugin/elements/EntityElem.h"
#include "plugins/util/rvl_1_0_plugin/elements/InstElem.h"
#include "plugins/util/rvl_1_0_plugin/values/References.h"

// Relations, whose values are handles: how an instance answers a read of one, and how the model
// reads relations and attributes of its own instances.
namespace rvl_1_0 {

// The instance at an index of a relation.
using InstanceAt = std::function<InstElem&(uint32_t)>;

// `out` becomes one new handle.
void SetReferenceValue(InstElem& instance, TypedValues& out);

// The block gets new handles for its range of a relation of `size` instances, and stays untouched
// if that is empty. Throws cErrCodeVu::OutOfRange for a start beyond the size, and OutOfMemory also
// for a count that is negative as a signed number.
void SetReferenceValues(uint32_t size, const InstanceAt& instanceAt, ValueBlock& block);
void SetReferenceValues(const InstanceList& list, ValueBlock& block);
// The same for all instances of an entity.
void SetReferenceValues(EntityElem& entity, ValueBlock& block);

// `out` becomes new handles of the instances from `start` on, or stays as it is for a count of 0.
void MakeHandles(const InstanceAt& instanceAt, uint32_t start, int32_t count, TypedValues& out);

// The instances behind handles, whose references stay as they are.
InstanceList MakeInstanceVector(std::span<Holdrix::IPluginInstanceVu* const> handles);

// The following throw NoData if the host's entity lacks the attribute.

// All values of an attribute.
OwningBlock GetAttributeValue(InstElem& instance, const qo::kbl::String& name);
// Empty if the instance has no name.
qo::kbl::String GetInstanceName(InstElem& instance);
// Null if the relation refers to none.
InstElem* GetRelatedInstance(InstElem& instance, const qo::kbl::String& relation);
InstanceList GetRelatedInstances(InstElem& instance, const qo::kbl::String& relation);

// The host's definition of an attribute of the instance.
Holdrix::IAttributeVu& AttributeByName(InstElem& instance, const qo::kbl::String& name);
Holdrix::IAttributeVu& AttributeByBaseName(InstElem& instance, const qo::kbl::String& baseName);

}  // namespace rvl_1_0
