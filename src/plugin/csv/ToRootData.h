#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "plugin/csv/Autodetection.h"
#include "plugin/csv/CsvSettings.h"
#include "plugin/csv/ToGroupData.h"
#include "plugins/util/rvl_1_0_plugin/data/IRootData.h"

// A CSV file as a data source: its settings, the open file and its groups.
class ToRootData final : public WithoutProperties<rvl_1_0::IRootData> {
 public:
  // The caller releases it. Throws OutOfMemory.
  static rvl_1_0::IRootData* Create();
  int32_t Release() override;

  // A path, or elements that change the settings they name.
  void SetParameters(const qo::kbl::String& parameters) override;

  // Closes what was open. Then, in model form, it creates or empties the file; with a start row it
  // reads the file as the settings say; and otherwise it detects the layout, which becomes part of
  // the settings. After a failure, mostly CannotOpen, nothing is open and the settings are as
  // before.
  void Open() override;
  void Flush() override;

  uint32_t GetGroupCount() const override { return static_cast<uint32_t>(groups_.size()); }
  rvl_1_0::IGroupData* GetGroup(uint32_t index) override { return &GroupAt(index); }
  const rvl_1_0::IGroupData* GetGroupConst(uint32_t index) const override {
    return &GroupAt(index);
  }
  // Only a multi-header file takes a second group. Throws ReadOnly for a read-only one.
  rvl_1_0::IGroupData* CreateGroup(const qo::kbl::String& name, uint32_t& index) override;

  qo::kbl::String GetName() const override { return GetShortName(); }
  qo::kbl::String GetShortName() const override;
  qo::kbl::String GetFileName() const override { return settings_.GetFileName(); }
  bool IsReadOnly() const override { return settings_.IsReadOnly(); }

  void UnsupportedOperation() override { throw Holdrix::cErrCodeVu::NotSupported; }
  const rvl_1_0::IRegisterCommentData* GetRegisterCommentConst(uint32_t) const override {
    return nullptr;
  }
  rvl_1_0::IRegisterCommentData* GetRegisterComment(uint32_t) override { return nullptr; }
  uint32_t GetRegisterCommentCount() const override { return 0; }
  bool UsesExternalCache() const override { return false; }

  static qo::kbl::String GetModelUri();
  // Throws TypeMismatch for a type that no column has.
  static HostDataType FileTypeToDataType(FileDataType type);

 private:
  ToRootData() = default;

  void OpenModelForm();
  void ReadWithConfiguration();
  void AutoDetectWithFallbacks();
  bool TryAutoDetect();
  void AutoDetect();

  void ApplyAllNumericFloat64(CsvSettings::ColumnTypes& types) const;
  void Keep(CsvFile file);
  void CreateGroupOfFile(const TableHeader& header);
  uint32_t NewGroupForRead(const qo::kbl::String& name, uint64_t dataStart);
  uint32_t NewGroupForWrite(const qo::kbl::String& name, uint64_t dataStart, uint64_t rowCount);
  template <typename... Rows>
  uint32_t NewGroup(const qo::kbl::String& name, Rows... rows);
  ToGroupData& GroupAt(uint32_t index) const;
  void DeleteGroups() noexcept { groups_.clear(); }
  void Close() noexcept;

  CsvSettings settings_{/*multiHeader=*/false};
  std::optional<ToGroupData::Shared> open_;
  std::vector<std::unique_ptr<ToGroupData>> groups_;
};

// SplitPath into those of the parts that are not null.
void GetPathParts(const qo::kbl::String& path, qo::kbl::String* drive, qo::kbl::String* directory,
                  qo::kbl::String* name, qo::kbl::String* extension);
