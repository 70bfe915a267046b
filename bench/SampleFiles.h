#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace bench {

inline constexpr size_t kRows = 1'000'000;
inline constexpr size_t kColumns = 10;
// The one that is read where a single column is.
inline constexpr size_t kColumn = 5;
// Of the wide files, which have few rows and many columns.
inline constexpr size_t kWideRows = 10;
inline constexpr size_t kFewWideColumns = 5'000;
inline constexpr size_t kManyWideColumns = 40'000;

// The files that are measured, in a temporary folder that goes with the object. All hold the same
// rows of random values between -1000 and 1000 as "%.6f", with commas and CR LF and no header.
class SampleFiles {
 public:
  SampleFiles();
  SampleFiles(const SampleFiles&) = delete;
  SampleFiles& operator=(const SampleFiles&) = delete;
  ~SampleFiles();

  std::filesystem::path Ansi() const { return folder_ / "ansi.csv"; }
  // Only the first tenth of the rows.
  std::filesystem::path Tenth() const { return folder_ / "tenth.csv"; }
  std::filesystem::path Utf16() const { return folder_ / "utf16.csv"; }
  // With a time in the place of the first value of each row.
  std::filesystem::path Times() const { return folder_ / "times.csv"; }
  // kWideRows rows of the first values, as many to a row as the file name tells.
  std::filesystem::path Wide(size_t columns) const {
    return folder_ / ("wide" + std::to_string(columns) + ".csv");
  }
  // Free for writing to.
  std::filesystem::path Output() const { return folder_ / "output.csv"; }
  // The same, for a file that lives as long as a job.
  std::filesystem::path Output(const std::string& name) const { return folder_ / name; }

  // Row by row, with all their digits.
  const std::vector<double>& Values() const { return values_; }

 private:
  void Generate() const;

  std::vector<double> values_;
  std::filesystem::path folder_;
};

}  // namespace bench
