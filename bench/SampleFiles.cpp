/*
 * Makes the sample files when the object is constructed and removes them with it. Random values
 * are drawn first, then a new folder is created, then Generate writes each row to several files at
 * once, so that their contents match.
 */
#include "SampleFiles.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <random>
#include <string>

#include "common/ScopeGuard.h"

namespace bench {
namespace {

namespace fs = std::filesystem;

std::vector<double> RandomValues() {
  // Seeded by default, so each run of the program gets the same values.
  std::mt19937_64 random;
  std::uniform_real_distribution<double> distribution(-1000, 1000);
  std::vector<double> values(kRows * kColumns);
  for (double& value : values) value = distribution(random);
  return values;
}

fs::path NewFolder() {
  for (std::random_device random;;) {
    fs::path folder = fs::temp_directory_path() / ("rvlcsv-bench-" + std::to_string(random()));
    // False means that the folder exists already, and another number is tried. Other failures
    // throw.
    if (fs::create_directory(folder)) return folder;
  }
}

std::string LineOf(const double* row, size_t columns = kColumns) {
  std::string line;
  for (size_t column = 0; column < columns; ++column) {
    // Enough for the longest value, "-1000.000000" with its 12 characters.
    char text[32];
    line.append(text,
                std::to_chars(text, std::end(text), row[column], std::chars_format::fixed, 6).ptr);
    line += column + 1 < columns ? "," : "\r\n";
  }
  return line;
}

// About a hundred rows to the second.
std::string TimeOf(size_t row) {
  // Row 100 gives 1,000,700 and thus 00:00:01.000700; the last row gives 02:46:46.989993, still
  // the same day.
  const size_t micros = row * 10'007;
  const size_t seconds = micros / 1'000'000;
  char text[64];
  std::snprintf(text, sizeof text, "2009-06-01T%02zu:%02zu:%02zu.%06zu", seconds / 3600,
                seconds / 60 % 60, seconds % 60, micros % 1'000'000);
  return text;
}

std::ofstream Create(const fs::path& path) {
  std::ofstream file(path, std::ios::binary);
  // Throws at once if the opening has failed, and later on a failed write.
  file.exceptions(std::ios::failbit | std::ios::badbit);
  return file;
}

}  // namespace

SampleFiles::SampleFiles() : values_(RandomValues()), folder_(NewFolder()) {
  // The destructor does not run when a constructor throws, so the guard removes the folder then.
  ScopeGuard removal([this] { fs::remove_all(folder_); });
  Generate();
  removal.Dismiss();
}

SampleFiles::~SampleFiles() {
  std::error_code ignored;
  fs::remove_all(folder_, ignored);
}

void SampleFiles::Generate() const {
  std::ofstream ansi = Create(Ansi()), tenth = Create(Tenth()), utf16 = Create(Utf16()),
                times = Create(Times());
  // The byte order mark of little-endian UTF-16. The units below are written as they lie in
  // memory, so the machine must have that order too.
  utf16 << "\xFF\xFE";
  for (size_t row = 0; row < kRows; ++row) {
    const std::string line = LineOf(&values_[row * kColumns]);
    const std::u16string wide(line.begin(), line.end());
    ansi << line;
    if (row < kRows / 10) tenth << line;
    utf16 << std::string_view(reinterpret_cast<const char*>(wide.data()), wide.size() * 2);
    // From the first comma on, so the time replaces the first value.
    times << TimeOf(row) << line.substr(line.find(','));
  }
  // Closed by hand, because a destructor would swallow a failed last write.
  for (std::ofstream* file : {&ansi, &tenth, &utf16, &times}) file->close();

  for (const size_t columns : {kFewWideColumns, kManyWideColumns}) {
    std::ofstream wide = Create(Wide(columns));
    for (size_t row = 0; row < kWideRows; ++row) wide << LineOf(&values_[row * columns], columns);
    wide.close();
  }
}

}  // namespace bench
