#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "plugin/csv/CsvSettings.h"
#include "plugin/csv/FileLibrary.h"

// An open CSV file and its reader, shared by all groups. Failures throw file::Exception.
class CsvFile {
 public:
  // Opens the file that the settings name. The reader stands at the first character and knows the
  // encoding and the decimal point.
  //
  // A byte-order mark in a file that is to be detected sets the encoding; otherwise it is passed
  // over in UTF-16, and written in model form.
  explicit CsvFile(CsvSettings& settings);
  CsvFile(CsvFile&& other) noexcept;
  CsvFile& operator=(CsvFile&&) = delete;
  // Cuts off what a failed append may have left, quietly.
  ~CsvFile();

  file::ICsvBlock& Reader() const noexcept { return *reader_; }

  // Hands the reader those settings for trimming, quotes and exponents that are set.
  void ApplyFieldSettings(const CsvSettings& settings);
  // The fields that are left in the reader's line.
  std::vector<qo::kbl::String> ReadNames();

  // Whether new text would continue a line.
  bool EndsWithinLine();

  // Calls `write` with the file positioned at its end, whose position it returns. All or nothing:
  // if `write` throws, the file is cut back. If that fails too, it is tried again by the next call
  // of Append, EndsWithinLine or CutOffFailedAppend, or else by the destructor.
  uint64_t Append(const std::function<void(file::IFileIO*)>& write);
  // Cuts off what is left of a failed append, if anything.
  void CutOffFailedAppend();

 private:
  // The size, once nothing is left of a failed append.
  uint64_t IntactSize();
  bool IsUtf16() const { return reader_->GetEncoding() == file::CsvEncoding::Utf16; }

  file::FileIOPtr file_;
  file::CsvBlockPtr reader_;
  uint64_t textStart_ = 0;
  std::optional<uint64_t> pendingCut_;  // where an append began that has not succeeded
};
