/*
 * Provides the plain loops that other jobs are measured against. They use only the standard
 * library, and return the same sums, line counts and file sizes as the jobs that name them as
 * targets, so that results can be compared as well as times.
 */
#include "Yardsticks.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace bench {
namespace {

using Path = std::filesystem::path;
using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

File Open(const Path& path, const char* mode) {
  File file(std::fopen(path.string().c_str(), mode), std::fclose);
  if (!file) throw std::runtime_error("cannot open " + path.string());
  return file;
}

// Adds the columns from `first` to `last`, both included. For 5 and 5 it steps over five commas,
// converts one number and leaves the rest of the line alone.
double SumOfColumns(const Path& path, size_t first, size_t last) {
  std::ifstream file(path, std::ios::binary);
  double sum = 0;
  for (std::string line; std::getline(file, line);) {
    size_t start = 0;
    for (size_t column = 0;; ++column) {
      // strtod stops at the comma or CR by itself, so no field is copied.
      if (column >= first) sum += std::strtod(line.c_str() + start, nullptr);
      if (column == last) break;
      start = line.find(',', start) + 1;
    }
  }
  return sum;
}

double CountLines(const Path& path) {
  const File file = Open(path, "rb");
  std::vector<char> buffer(size_t{512} * 1024);
  size_t lines = 0;
  while (const size_t size = std::fread(buffer.data(), 1, buffer.size(), file.get())) {
    const std::string_view text(buffer.data(), size);
    // A line end is a single byte here, so none can be split between two blocks.
    for (size_t at = text.find('\n'); at != text.npos; at = text.find('\n', at + 1)) ++lines;
  }
  return static_cast<double>(lines);
}

// Returns the size of the file.
double Print(const Path& path, const std::vector<double>& values) {
  const File file = Open(path, "wb");
  for (size_t i = 0; i < values.size(); ++i) {
    std::fprintf(file.get(), (i + 1) % kColumns == 0 ? "%.15g\r\n" : "%.15g,", values[i]);
  }
  // The position includes what is still buffered, so the file need not be closed first.
  return static_cast<double>(std::ftell(file.get()));
}

}  // namespace

void AddYardsticks(RatioTable& table, const SampleFiles& files) {
  table.Add(kPlainColumn, [&] { return SumOfColumns(files.Ansi(), kColumn, kColumn); });
  table.Add(kPlainAllColumns, [&] { return SumOfColumns(files.Ansi(), 0, kColumns - 1); });
  table.Add(kPlainCount, [&] { return CountLines(files.Ansi()); });
  table.Add(kPlainWrite, [&] { return Print(files.Output(), files.Values()); });
}

}  // namespace bench
