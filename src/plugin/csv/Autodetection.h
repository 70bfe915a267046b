#pragma once

#include <cstdint>
#include <vector>

#include "plugin/csv/CsvFile.h"
#include "plugin/csv/CsvSettings.h"

// The columns of a file, as far as its header tells.
struct TableHeader {
  std::vector<qo::kbl::String> names;  // may be fewer or more than there are columns
  uint64_t dataStart = 0;
};

// The number of lines from which the types of the columns are guessed.
inline constexpr uint64_t kLinesToGuessFrom = 4;

// Finds the header lines, the delimiter, the time format and the column types of a file just
// opened, and sets them in the settings and in the file's reader.
//
// The data begin at the first line from which the first column is no text. If there is none, or no
// single delimiter explains the columns, a bare cErrCodeVu is thrown and the settings are
// unchanged.
TableHeader DetectLayout(CsvFile& file, CsvSettings& settings);

namespace TypeVector {

bool Equals(const CsvSettings::ColumnTypes& a, const CsvSettings::ColumnTypes& b) noexcept;

}  // namespace TypeVector
