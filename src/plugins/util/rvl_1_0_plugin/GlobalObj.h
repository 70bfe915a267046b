#pragma once

#include <cstdint>
#include <vector>

#include "host/interfaces/IPluginInstanceVu.h"
#include "plugins/util/rvl_1_0_plugin/cache/ExternalCache.h"
#include "plugins/util/rvl_1_0_plugin/data/IRootData.h"
#include "plugins/util/rvl_1_0_plugin/elements/BaseElement.h"

namespace rvl_1_0 {

// The root of the model of one data file. It owns the data source, the entities with their
// instances, and the external cache.
class GlobalObj final : public BaseElement {
 public:
  // Throws cErrCodeVu::OutOfMemory if there is no data source.
  explicit GlobalObj(RootDataPtr rootData);

  // Opens the file that SetParameters has named. After a failure no file is open.
  void Open(const qo::kbl::String& /*parameters*/) override;
  void SetParameters(const qo::kbl::String& parameters) override;

  // Gives every instance below a root the place in the file that its position in the relations
  // names, creating groups and channels as needed, and then flushes the file. What the file refuses
  // without an error becomes invalid. What would land in the place of another is refused before
  // anything is written (RefuseMisplacedInstances).
  //
  // After a failure the instances that have got their place keep it and the others are still
  // cached; the next commit carries on from there.
  void Commit() override;

  GlobalObj& GetGlobalObj() override { return *this; }

  // Both register the thirteen entities, or none, and throw ModelMismatch the second time. So does
  // AttachModel if the model lacks our namespace.
  void CreateModel(Holdrix::IModelVu& model) override;
  void AttachModel(Holdrix::IModelVu& model) override;

  // The file's name without its directory, and twice its path.
  qo::kbl::String& GetFileName(qo::kbl::String& out) override;
  qo::kbl::String& GetFilePath(qo::kbl::String& out) override;
  qo::kbl::String& GetLocation(qo::kbl::String& out) override { return GetFilePath(out); }

  IRootData& GetRootData() const noexcept { return *rootData_; }
  // The same for reading what the file holds: throws cErrCodeVu::InvalidState unless it is open.
  IRootData& GetOpenRootData() const;
  ExternalCache& GetExternalCache() noexcept { return externalCache_; }
  bool IsExternalCacheEnabled() const noexcept { return !externalCache_.GetFileName().IsEmpty(); }
  // How many values go from the external cache to the data source at a time.
  static constexpr int32_t GetValueBlockSize() noexcept { return 0x40000; }

  // The file holds only explicit values: puts those of an implicit local column into its sequence,
  // which is created if need be. Throws InvalidState for a "raw_linear" column that would change
  // its values.
  void MaterializeImplicitColumn(InstElem& column);

  // `out` becomes `count` values of the parameters' type: the first parameter, growing by the
  // second if there is one. Integers wrap around. Of a type that cannot be counted up, `out`
  // becomes a copy of the parameters, and without parameters it stays as it is.
  static void GenerateLinear(int32_t count, const TypedValues& parameters, TypedValues& out);

 private:
  void CreateEntities(Holdrix::IModelVu& model);
  void AddSequenceEntity(Holdrix::IModelVu& model, HostDataType type);

  void WriteInstanceTree();
  // Throws InvalidState, naming the instance, before anything is written for an instance that the
  // file has no place for and that would land in the place of another: the groups of a second
  // root, a new group before one of the file, a new channel where the file has one.
  void RefuseMisplacedInstances(const EntityElem::Instances& roots);
  void WriteGroup(InstElem& group, uint32_t index);
  void WriteChannel(InstElem& channel, const qo::kbl::String& id);
  void WriteLocalColumn(InstElem& column, const qo::kbl::String& id);

  void ExpandImplicitColumn(InstElem& column);
  InstElem& AddSequenceTo(InstElem& column);

  RootDataPtr rootData_;
  bool isOpen_ = false;
  bool modelPresent_ = false;  // the host brings the model, and with it the root instance
  ExternalCache externalCache_;
  std::vector<Holdrix::PluginInstancePtr> handles_;  // of the sequences that we have created
};

}  // namespace rvl_1_0
