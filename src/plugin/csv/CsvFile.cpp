/*
 * Opens or creates a CSV file, sets up a reader over the text after any byte-order mark, and adds
 * text at the end so that a failure can be undone. An append notes where it began; until it
 * succeeds that position stays pending, and whatever next asks for the intact size cuts the file
 * back first.
 */
#include "plugin/csv/CsvFile.h"

#include <utility>

#include "common/ScopeGuard.h"
#include "util/binaryfiles/FileUtilities.h"

using file::CsvEncoding;

CsvFile::CsvFile(CsvSettings& settings)
    : file_(Adopt(file::CreateFileIO(settings.GetFileName(), settings.IsReadOnly()))) {
  bool hasBom = false;
  if (settings.IsModelForm()) {
    file_->Open(file::OpenMode::Create);
    hasBom = settings.GetEncoding() == CsvEncoding::Utf16;
    if (hasBom) file::WriteUnicodeBom(file_.Get());
  } else {
    file_->Open(file::OpenMode::Existing);
    // With a start row set and an encoding other than UTF-16, the first bytes are left to the
    // reader as text.
    const bool mayHaveBom =
        settings.NeedsAutoDetection() || settings.GetEncoding() == CsvEncoding::Utf16;
    hasBom = mayHaveBom && file::HasUnicodeBom(file_.Get());
    if (hasBom) settings.SetEncoding(CsvEncoding::Utf16);
  }
  textStart_ = hasBom ? sizeof file::kUnicodeBom : 0;
  reader_ = Adopt(file::CreateCsvBlock(file_.Get(), settings.GetEncoding(), textStart_, u'\t'));
  reader_->SetDecimalPoint(settings.GetEffectiveDecimalPoint());
}

// The pending cut is exchanged for nullopt, since a moved-from optional keeps its value and the
// other destructor would then cut through pointers it has given away.
CsvFile::CsvFile(CsvFile&& other) noexcept
    : file_(std::move(other.file_)),
      reader_(std::move(other.reader_)),
      textStart_(other.textStart_),
      pendingCut_(std::exchange(other.pendingCut_, std::nullopt)) {}

CsvFile::~CsvFile() {
  const ScopeGuard quietly([this] { CutOffFailedAppend(); });
}

void CsvFile::ApplyFieldSettings(const CsvSettings& settings) {
  if (settings.IsTrimCharactersSet()) reader_->SetTrimCharacters(settings.GetTrimCharacters());
  if (settings.IsStringSignSet()) reader_->SetStringSign(settings.GetStringSign());
  if (settings.IsExponentDelimiterSet()) {
    reader_->SetExponentDelimiter(settings.GetExponentDelimiter());
  }
}

std::vector<qo::kbl::String> CsvFile::ReadNames() {
  std::vector<qo::kbl::String> names;
  for (qo::kbl::String name; reader_->ReadString(name) != file::CsvStatus::NoField;) {
    names.push_back(name);
  }
  return names;
}

bool CsvFile::EndsWithinLine() {
  const uint64_t size = IntactSize();
  const uint64_t unitSize = IsUtf16() ? sizeof(char16_t) : sizeof(char);
  // Nothing but a byte-order mark, or nothing at all, is no line to continue.
  if (size < textStart_ + unitSize) return false;
  // Zeroed because an 8-bit encoding fills one byte of the two.
  char16_t last = 0;
  file_->ReadAt(size - unitSize, unitSize, &last);
  return last != u'\n' && last != u'\r';
}

uint64_t CsvFile::Append(const std::function<void(file::IFileIO*)>& write) {
  const uint64_t end = IntactSize();
  // After half a code unit, no character would be read as it was written.
  if (IsUtf16() && end % sizeof(char16_t) != 0) throw Holdrix::cErrCodeVu::InvalidState;
  file_->Seek(end);

  // Noted before anything is written, so that a cut that fails in the guard can be tried again.
  pendingCut_ = end;
  ScopeGuard cutBack([this] { CutOffFailedAppend(); });
  write(file_.Get());
  cutBack.Dismiss();
  pendingCut_.reset();
  return end;
}

void CsvFile::CutOffFailedAppend() {
  if (!pendingCut_) return;
  reader_->DiscardCache();
  file_->TruncateAt(*pendingCut_);
  // Reached once the truncation has succeeded; if it throws, the position stays for the next
  // attempt.
  pendingCut_.reset();
}

uint64_t CsvFile::IntactSize() {
  CutOffFailedAppend();
  return file_->GetSize();
}
