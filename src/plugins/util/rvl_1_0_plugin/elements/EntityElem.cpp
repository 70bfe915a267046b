/*
 * Owns the instances of one entity and links them to ids in two directions: ids_ holds the present
 * id of an instance, while instancesById_ also keeps its earlier ones. Listings and lookups by id
 * first load the file's instances through EnsureInstancesLoaded. Instances enter through
 * AddNewInstance, AddInstance or Load, which store the instance first, then register its id, and
 * take the instance out again if that throws.
 */
#include "plugins/util/rvl_1_0_plugin/elements/EntityElem.h"

#include <algorithm>
#include <utility>

#include "common/ScopeGuard.h"
#include "plugins/util/rvl_1_0_plugin/HostObjects.h"
#include "plugins/util/rvl_1_0_plugin/elements/BaseElement.h"
#include "plugins/util/rvl_1_0_plugin/elements/InstanceId.h"

namespace rvl_1_0 {

using Holdrix::cErrCodeVu;
using qo::kbl::String;

uint32_t EntityElem::GetInstanceCount(void* filter) {
  EnsureInstancesLoaded(filter);
  return CountInstances();
}

const EntityElem::Instances& EntityElem::GetInstances(void* filter) {
  EnsureInstancesLoaded(filter);
  return instances_;
}

InstElem& EntityElem::CreateInstance(Holdrix::IValueSourceVu*) { throw cErrCodeVu::WriteFailed; }

void EntityElem::DeleteInstance(InstElem&) { throw cErrCodeVu::UnknownInstance; }

String& EntityElem::GetInstanceKey(String& out, const InstElem& instance) const {
  const auto entry = ids_.find(&instance);
  if (entry == ids_.end()) throw cErrCodeVu::UnknownInstance;
  return out = std::u16string_view(entry->second);
}

InstElem& EntityElem::FindInstance(const String& id) {
  return Required(TryFindInstance(id), cErrCodeVu::UnknownInstance);
}

InstElem* EntityElem::TryFindInstance(const String& id) {
  EnsureInstancesLoaded(nullptr);
  const auto entry = instancesById_.find(std::u16string(id.View()));
  return entry == instancesById_.end() ? nullptr : entry->second;
}

InstElem& EntityElem::FindOccupant(const String& id) {
  InstElem& instance = FindInstance(id);
  // An id can lead to an instance that has since moved. If one went from "2" to "5", "2" still
  // finds it, but ids_ says "5", so the place "2" gets a new instance, which takes over the id.
  return ids_.at(&instance) == id.View() && instance.IsValid() ? instance : Load(id);
}

Holdrix::IEntityVu& EntityElem::GetHostEntity() const {
  return Required(hostEntity_.Get(), cErrCodeVu::UnknownEntity);
}

bool EntityElem::ContainsInstance(const InstElem& instance) const {
  return std::ranges::any_of(instances_, [&](const auto& held) { return held.get() == &instance; });
}

void EntityElem::SetInstanceKey(const String& id, InstElem* instance) {
  const auto [entry, isNew] = ids_.try_emplace(&Required(instance, cErrCodeVu::InvalidInstance));
  if (!isNew && entry->second == id.View()) return;

  ++generation_;
  ScopeGuard forget([&] { ids_.erase(instance); });
  // An instance that was known before must keep its entry, and with it the old id, if a step below
  // throws. Only a new, still empty entry is taken back.
  if (!isNew) forget.Dismiss();
  std::u16string text(id.View());
  // Copying the text and inserting into the map can throw, so both come before the move into ids_,
  // which cannot. The entry under the old id is left in place.
  instancesById_[text] = instance;
  entry->second = std::move(text);
  forget.Dismiss();
}

InstElem& EntityElem::AddNewInstance(std::unique_ptr<InstElem> instance) {
  const String id = model_.RegisterNewInstance(instance.get());
  // The model already holds a bare pointer to the instance. If adding fails, the instance is
  // destroyed, so its slot is set to null; the number is not given out again.
  ScopeGuard forget([&] { model_.ForgetNewestInstance(); });
  InstElem& added = AddInstance(id, std::move(instance));
  forget.Dismiss();
  return added;
}

InstElem& EntityElem::AddInstance(const String& id, std::unique_ptr<InstElem> instance) {
  InstElem* const added = instances_.emplace_back(std::move(instance)).get();
  ScopeGuard remove([&] { instances_.pop_back(); });
  SetInstanceKey(id, added);
  remove.Dismiss();
  return *added;
}

void EntityElem::EnsureInstancesLoaded(void* filter) {
  // The flag is set before loading, so that a lookup made by LoadInstances itself does not start a
  // second load. Once loading has succeeded, the filters of later calls have no effect.
  if (std::exchange(loaded_, true)) return;
  ScopeGuard tryAgain([&] { loaded_ = false; });
  LoadInstances(filter);
  tryAgain.Dismiss();
}

GlobalObj& EntityElem::GetGlobalObj() const { return model_.GetGlobalObj(); }

InstElem& EntityElem::Load(const String& id) {
  InstElem& loaded = *instances_.emplace_back(NewFileInstance());
  ScopeGuard remove([&] { instances_.pop_back(); });
  // SetId is virtual, so a derived instance can take part in being put at its place.
  loaded.SetId(id);
  remove.Dismiss();
  return loaded;
}

std::unique_ptr<InstElem> EntityElem::NewFileInstance() { throw cErrCodeVu::UnknownInstance; }

void EntityElem::DiscardInstances() noexcept {
  // The new generation makes an OccupantCache drop its pointers before it uses them again.
  ++generation_;
  instancesById_.clear();
  ids_.clear();
  instances_.clear();
}

}  // namespace rvl_1_0
