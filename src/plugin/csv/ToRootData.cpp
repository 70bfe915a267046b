/*
 * Opens a CSV file as a list of groups, and adds to, flushes and closes them. Open takes one of
 * three ways: a model form, for which no layout is read, detection of the layout, or the layout in
 * the settings. The last two find the header and the column types, hand the file to Keep and only
 * then make the group, since groups refer to what Keep stores. If opening fails, the settings go
 * back to what they were.
 */
#include "plugin/csv/ToRootData.h"

#include <algorithm>
#include <utility>

#include "common/FormatWide.h"
#include "common/ParamReader.h"
#include "common/ScopeGuard.h"
#include "common/SplitPath.h"
#include "host/ToIntMsgVu.h"
#include "plugin/csv/ConfigurationFile.h"
#include "plugins/util/rvl_1_0_plugin/ModelNamespace.h"
#include "util/textfiles/CvsDataTypeGuesser.h"

using Holdrix::cErrCodeVu;
using qo::kbl::String;

namespace {

constexpr Holdrix::MessageHead kNotDetected{"ToRootData", 288, cErrCodeVu::CannotOpen};

bool IsInteger(FileDataType type) {
  using enum FileDataType;
  // Both ranges rest on the order of the enumerators, in which UInt16 comes before UInt8.
  return (type >= Int8 && type <= Int64) || (type >= UInt16 && type <= UInt8);
}

// Reads the header that the settings describe, and leaves the reader at the data.
TableHeader ReadHeader(CsvFile& file, const CsvSettings& settings) {
  file::ICsvBlock& reader = file.Reader();
  const auto skip = [&](uint64_t lines) {
    if (!reader.SkipLines(lines)) throw cErrCodeVu::CannotOpen;
  };

  // Detection counts the header lines before it turns every line that begins with a letter into a
  // comment. To read a file as it was detected, so must we.
  const file::CharVector& comments = settings.GetCommentCharacters();
  if (!std::ranges::is_permutation(comments, CsvSettings::kDetectedCommentCharacters)) {
    reader.SetCommentCharacters(comments);
  }

  TableHeader header;
  if (settings.GetEffectiveChannelNames()) {
    // With a start row of 3, two lines are skipped, the names are read and one more line is
    // passed, 3 in all. The start row must be at least 1 here, or the subtraction wraps.
    skip(settings.GetStartRow() - 1);
    header.names = file.ReadNames();
    skip(1);
  } else {
    skip(settings.GetStartRow());
  }
  header.dataStart = reader.Tell();

  reader.SetCommentCharacters(comments);
  // The position was taken before the comment characters were set, so the data begins there
  // whichever set was in force for the header.
  reader.SeekCached(header.dataStart);
  return header;
}

}  // namespace

void GetPathParts(const String& path, String* drive, String* directory, String* name,
                  String* extension) {
  String unwanted;
  const auto part = [&](String* wanted) -> String& { return wanted ? *wanted : unwanted; };
  SplitPath(path, part(drive), part(directory), part(name), part(extension));
}

rvl_1_0::IRootData* ToRootData::Create() {
  return Holdrix::ReportingShortage([] { return new ToRootData; });
}

int32_t ToRootData::Release() {
  // There is no reference count: the first call destroys the object.
  delete this;
  return 0;
}

String ToRootData::GetModelUri() { return String(rvl_1_0::RvlModelNamespaceUri); }

String ToRootData::GetShortName() const {
  String name;
  SplitDirectoryAndName(GetFileName(), nullptr, &name);
  return name;
}

void ToRootData::SetParameters(const String& parameters) {
  // Text without a tag, such as a bare path, is taken whole as the name of a file that is not
  // read-only.
  if (ParamReader(parameters.View(), /*findFirst=*/false, /*trim=*/true).FindNextTag()) {
    settings_.ParseParameters(parameters.View());
  } else {
    settings_.SetFileName(parameters.View(), /*readOnly=*/false);
  }
}

// Opening

void ToRootData::Open() {
  Close();
  // The copy is taken before detection or guessing changes the settings, so after a failure the
  // next Open starts from the same ones.
  ScopeGuard undo([this, given = settings_]() mutable {
    Close();
    settings_ = std::move(given);
  });
  if (settings_.IsModelForm()) {
    ReportingFileFailure(cErrCodeVu::CannotOpen, [&] { OpenModelForm(); });
  } else if (settings_.NeedsAutoDetection()) {
    AutoDetectWithFallbacks();
  } else {
    ReportingFileFailure(cErrCodeVu::CannotOpen, [&] { ReadWithConfiguration(); });
  }
  // From here on the file stays open, even if writing the configuration file throws.
  undo.Dismiss();
  WriteConfigurationFile(settings_);
}

void ToRootData::Close() noexcept {
  // The groups hold a reference into open_, so they go first.
  DeleteGroups();
  open_.reset();
}

void ToRootData::Keep(CsvFile file) {
  // The syntax is fixed here, so the settings must be final by now, and groups can be made only
  // afterwards.
  open_.emplace(ToGroupData::Shared{settings_, std::move(file), TableSyntax(settings_)});
}

void ToRootData::OpenModelForm() {
  CsvFile file(settings_);
  file.Reader().SetTimeFormat(settings_.GetTimeFormat());
  file.Reader().SetDelimiters(settings_.GetDelimiters());
  Keep(std::move(file));
}

void ToRootData::ReadWithConfiguration() {
  CsvFile file(settings_);
  file.Reader().SetTimeFormat(settings_.GetTimeFormat());
  file.Reader().SetDelimiters(settings_.GetDelimiters());
  file.ApplyFieldSettings(settings_);
  const TableHeader header = ReadHeader(file, settings_);

  // Guessing starts where ReadHeader left the reader. Types that are already set are used here as
  // they are, without the change to Float64.
  if (!settings_.IsChannelDataTypesSet()) {
    CsvSettings::ColumnTypes types;
    uint64_t formatIndex = 0;
    file::CvsDataTypeGuesser::GuessColumnTypes(&file.Reader(), kLinesToGuessFrom,
                                               {settings_.GetTimeFormat()}, types, formatIndex);
    ApplyAllNumericFloat64(types);
    settings_.SetChannelDataTypes(std::move(types));
  }
  Keep(std::move(file));
  CreateGroupOfFile(header);
}

void ToRootData::AutoDetectWithFallbacks() {
  try {
    if (TryAutoDetect()) return;

    // The comma is tried only if the settings leave the decimal point open. The point is back
    // before the last attempt, which puts a space in place of any delimiters given.
    if (!settings_.IsDecimalPointSet() && settings_.GetEffectiveDecimalPoint() == u'.') {
      settings_.SetDecimalPoint(u',');
      if (TryAutoDetect()) return;
      settings_.SetDecimalPoint(u'.');
    }

    settings_.SetDelimiters(u' ');
    settings_.SetTrimCharacters(u" ");
    if (TryAutoDetect()) return;
  } catch (const file::Exception&) {
    // A failure of the file says nothing about its layout. Were it to pass, another attempt might
    // succeed with the wrong one.
  }
  throw Holdrix::ToIntMsgVu(kNotDetected)
      << u"Unable to determine configuration of this file with autodetect!";
}

// False if the layout is not the one tried.
bool ToRootData::TryAutoDetect() {
  try {
    AutoDetect();
    return true;
  } catch (cErrCodeVu code) {
    // Lack of memory tells nothing about the layout, so it ends the attempts. A file::Exception is
    // not caught here and ends them too.
    if (code == cErrCodeVu::OutOfMemory) throw;
    return false;
  }
}

void ToRootData::AutoDetect() {
  CsvFile file(settings_);
  const TableHeader header = DetectLayout(file, settings_);
  CsvSettings::ColumnTypes types = settings_.GetChannelDataTypes();
  ApplyAllNumericFloat64(types);
  settings_.SetChannelDataTypes(std::move(types));
  Keep(std::move(file));
  CreateGroupOfFile(header);
}

void ToRootData::ApplyAllNumericFloat64(CsvSettings::ColumnTypes& types) const {
  if (settings_.IsAllNumericFloat64()) {
    std::ranges::replace_if(types, IsInteger, FileDataType::Float64);
  }
}

HostDataType ToRootData::FileTypeToDataType(FileDataType type) {
  const HostDataType dataType = MapFileTypeToDataType(type);
  if (dataType == HostDataType::None) throw cErrCodeVu::TypeMismatch;
  return dataType;
}

// Groups

void ToRootData::CreateGroupOfFile(const TableHeader& header) {
  String groupName;
  GetPathParts(GetFileName(), nullptr, nullptr, &groupName, nullptr);
  ToGroupData& group = GroupAt(NewGroupForRead(groupName, header.dataStart));

  const CsvSettings::ColumnTypes& types = settings_.GetChannelDataTypes();
  // The types decide how many channels there are: with 3 types and 2 names, the third channel is
  // Ch2. A column whose type is undetermined is read as text.
  for (uint32_t i = 0; i < types.Size(); ++i) {
    const bool isEmpty = types.At(i) == FileDataType::Undetermined;
    group.CreateChannelOfType(
        i < header.names.size() ? header.names[i] : FormattedNumber(u"Ch%u", i).CStr(),
        isEmpty ? HostDataType::String : FileTypeToDataType(types.At(i)));
  }
}

rvl_1_0::IGroupData* ToRootData::CreateGroup(const String& name, uint32_t& index) {
  if (IsReadOnly()) throw cErrCodeVu::ReadOnly;
  if (!open_) throw cErrCodeVu::InvalidState;
  if (!groups_.empty() && !settings_.IsMultiHeader()) return nullptr;
  // The position 0 is provisional; AppendRows sets the real one with the group's first rows.
  index = NewGroupForWrite(name, 0, 0);
  return GetGroup(index);
}

uint32_t ToRootData::NewGroupForRead(const String& name, uint64_t dataStart) {
  return NewGroup(name, dataStart);
}

uint32_t ToRootData::NewGroupForWrite(const String& name, uint64_t dataStart, uint64_t rowCount) {
  return NewGroup(name, dataStart, rowCount);
}

// A shortage of memory is all that can keep a group from being made.
template <typename... Rows>
uint32_t ToRootData::NewGroup(const String& name, Rows... rows) {
  ReportingFileFailure(cErrCodeVu::OutOfMemory, [&] {
    // The number of arguments picks the constructor: without a row count, the group stands for
    // rows already in the file and is noted as its last.
    Holdrix::ReportingShortage(
        [&] { groups_.push_back(std::make_unique<ToGroupData>(*open_, name, rows...)); });
  });
  return GetGroupCount() - 1;
}

ToGroupData& ToRootData::GroupAt(uint32_t index) const {
  if (index >= GetGroupCount()) throw cErrCodeVu::OutOfRange;
  return *groups_[index];
}

void ToRootData::Flush() {
  // A group that gets more rows after a later group has written its own throws InvalidState, and
  // the groups behind it are then not flushed.
  for (const auto& group : groups_) group->Flush();
}
