/*
 * Keeps the entities of a model by name and turns instances into text keys and back.
 * MakeInstanceKey joins the host's name for the entity with the instance's id. GetInstanceByKey
 * takes the two apart again: a provisional id is looked up in the list that RegisterNewInstance
 * fills, any other id is left to the entity that the tag names. The generic entity from the
 * constructor has to stay registered, since GetEntity falls back on it.
 */
#include "plugins/util/rvl_1_0_plugin/elements/BaseElement.h"

#include <utility>

#include "plugins/util/rvl_1_0_plugin/HostObjects.h"
#include "plugins/util/rvl_1_0_plugin/elements/InstanceId.h"
#include "plugins/util/rvl_1_0_plugin/elements/MarkupScanner.h"

namespace rvl_1_0 {
namespace {

using Holdrix::cErrCodeVu;
using qo::kbl::String;

constexpr char16_t kGenericEntity[] = u"";

String ProvisionalId(size_t number) {
  String id(1, kProvisionalIdMark);
  AppendDecimal(id, static_cast<uint32_t>(number));
  return id;
}

}  // namespace

BaseElement::BaseElement() {
  AddEntity(kGenericEntity, std::make_unique<EntityElem>(*this, nullptr));
}

void BaseElement::AttachModel(Holdrix::IModelVu&) { throw cErrCodeVu::NotSupported; }

void BaseElement::AddEntity(const String& name, std::unique_ptr<EntityElem> entity) {
  if (!entity) throw cErrCodeVu::UnknownEntity;
  if (!entities_.try_emplace(name, std::move(entity)).second) throw cErrCodeVu::ModelMismatch;
}

EntityElem& BaseElement::GetEntity(const String& name) {
  const auto entry = entities_.find(name);
  return *(entry == entities_.end() ? entities_.at(kGenericEntity) : entry->second);
}

EntityElem& BaseElement::GetEntityOf(Holdrix::IEntityVu* hostEntity) {
  return GetEntity(NameOf(Required(hostEntity, cErrCodeVu::UnknownEntity)));
}

void BaseElement::LoadAllInstances() {
  for (const auto& [name, entity] : entities_) entity->LoadInstances(nullptr);
}

void BaseElement::RemoveNamedEntities() noexcept {
  std::erase_if(entities_, [](const auto& entry) { return !entry.first.IsEmpty(); });
}

String BaseElement::RegisterNewInstance(InstElem* instance) {
  // The number is the size that the list is about to have, so the first instance gets "#1". If the
  // list cannot grow, no number is used up.
  String id = ProvisionalId(createdInstances_.size() + 1);
  createdInstances_.push_back(instance);
  return id;
}

InstElem* BaseElement::FindCreatedInstance(const String& id) const {
  const uint32_t number = ParseIndex(id.Substr(1));
  // Parsing alone is too lenient, so the id is written anew and compared: "#02" reads as 2, but
  // that number was given out as "#2". What is no number reads as 0 and fails the lower bound.
  const bool wasGivenOut =
      number >= 1 && number <= createdInstances_.size() && ProvisionalId(number).Compare(id) == 0;
  return wasGivenOut ? createdInstances_[number - 1] : nullptr;
}

String BaseElement::MakeInstanceKey(InstElem& instance) {
  const String entityName = NameOf(instance.GetEntity().GetHostEntity());
  String id;
  return MakeMarkupElement(entityName, instance.GetId(id));
}

InstElem& BaseElement::GetInstanceByKey(const String& key) {
  MarkupScanner scanner(key, /*trim=*/false);
  if (!scanner.Next()) throw cErrCodeVu::InvalidInstance;
  const String id = scanner.GetContent();
  // The tag plays no part here, because provisional numbers run across all entities of the model.
  // A forgotten instance has left a null in its slot and throws too.
  if (IsProvisionalId(id)) return Required(FindCreatedInstance(id), cErrCodeVu::InvalidInstance);
  return GetEntity(scanner.GetTag()).FindInstance(id);
}

}  // namespace rvl_1_0
