/*
 * Connects one data source to the host's model. Parameters go through to the source, and opening
 * it decides whether its contents may be read and whether an external cache gets a file name.
 * CreateModel and AttachModel end in the same registration, which pairs each of our entities with
 * the host's entity of the same name and takes all of them back if one fails.
 */
#include "plugins/util/rvl_1_0_plugin/GlobalObj.h"

#include <memory>
#include <new>
#include <utility>

#include "common/ScopeGuard.h"
#include "plugins/util/rvl_1_0_plugin/ModelNames.h"
#include "plugins/util/rvl_1_0_plugin/ModelNamespace.h"
#include "plugins/util/rvl_1_0_plugin/elements/MarkupScanner.h"
#include "plugins/util/rvl_1_0_plugin/instances/Entities.h"

namespace rvl_1_0 {
namespace {

using Holdrix::cErrCodeVu;
using Holdrix::IModelVu;
using qo::kbl::String;

constexpr char16_t kModelTag[] = u"model";
constexpr char16_t kExternalCacheSuffix[] = u"~";

template <typename Entity, typename... Arguments>
void Register(BaseElement& registry, IModelVu& model, const String& name, Arguments... arguments) {
  Holdrix::IEntityVu* const hostEntity = model.GetEntity(name);
  registry.AddEntity(
      name, std::unique_ptr<Entity>(new (std::nothrow) Entity(registry, hostEntity, arguments...)));
}

bool HasOurNamespace(IModelVu& model) {
  for (int32_t i = 0, count = model.GetSubModelCount(); i < count; ++i) {
    // Declared inside the loop so that a missing submodel leaves it empty and cannot match by the
    // URI of the one before.
    String uri;
    if (auto* const subModel = model.GetSubModel(static_cast<uint32_t>(i))) {
      subModel->GetNamespace(uri);
    }
    if (uri.View() == RvlModelNamespaceUri) return true;
  }
  return false;
}

}  // namespace

GlobalObj::GlobalObj(RootDataPtr rootData) : rootData_(std::move(rootData)) {
  if (!rootData_) throw cErrCodeVu::OutOfMemory;
}

void GlobalObj::SetParameters(const String& parameters) {
  // The flag is only set here, so a later call that changes other elements does not withdraw the
  // model.
  if (MarkupScanner(parameters, /*trim=*/false).Contains(kModelTag)) modelPresent_ = true;
  rootData_->SetParameters(parameters);
}

void GlobalObj::Open(const String&) {
  // Cleared before the attempt: if the source throws, GetOpenRootData refuses access, even when an
  // earlier file had been open.
  isOpen_ = false;
  rootData_->Open();
  isOpen_ = true;
  if (!rootData_->IsReadOnly() && rootData_->UsesExternalCache()) {
    externalCache_.SetFileName(rootData_->GetFileName() + kExternalCacheSuffix);
  }
}

IRootData& GlobalObj::GetOpenRootData() const {
  if (!isOpen_) throw cErrCodeVu::InvalidState;
  return *rootData_;
}

String& GlobalObj::GetFileName(String& out) { return out = rootData_->GetShortName(); }

String& GlobalObj::GetFilePath(String& out) { return out = rootData_->GetFileName(); }

void GlobalObj::CreateModel(IModelVu& model) {
  model.DeclareNamespace(String(RvlModelNamespaceUri), String());
  CreateEntities(model);
}

void GlobalObj::AttachModel(IModelVu& model) {
  if (!HasOurNamespace(model)) throw cErrCodeVu::ModelMismatch;
  // Must come before CreateEntities, which passes the flag by value to the root entity.
  modelPresent_ = true;
  CreateEntities(model);
}

void GlobalObj::CreateEntities(IModelVu& model) {
  // Checked before the guard exists; otherwise a refused second call would remove the entities
  // that the first one registered.
  if (HasNamedEntities()) throw cErrCodeVu::ModelMismatch;
  ScopeGuard undo([this] { RemoveNamedEntities(); });
  Register<E_rvl_root>(*this, model, entities::kRoot, modelPresent_);
  Register<E_rvl_channelgroup>(*this, model, entities::kGroup);
  Register<E_rvl_channel>(*this, model, entities::kChannel);
  Register<E_submatrix>(*this, model, entities::kSubmatrix);
  Register<E_localcolumn>(*this, model, entities::kLocalColumn);
  Register<E_Register_Comment>(*this, model, entities::kRegisterComment);
  for (const HostDataType type : entities::kSequenceTypes) AddSequenceEntity(model, type);
  undo.Dismiss();
}

void GlobalObj::AddSequenceEntity(IModelVu& model, HostDataType type) {
  Register<E_xx_sequence>(*this, model, SequenceEntityName(type), type);
}

}  // namespace rvl_1_0
