/*
 * Gives a test a randomly named folder below the system's temporary directory and deletes it at
 * the end. Living folders form a stack linked through older_ with youngest on top, so they must be
 * destroyed in the reverse order of their creation.
 */
#include "support/TempFolder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <utility>

namespace test {
namespace {

namespace fs = std::filesystem;

constinit const TempFolder* youngest = nullptr;

std::u16string CreateFolder() {
  std::random_device random;
  for (;;) {
    const fs::path path = fs::temp_directory_path() / ("rvlcsv-test-" + std::to_string(random()));
    // A false result means that the name is taken, so another number is drawn. Joining with an
    // empty path adds the final separator.
    if (fs::create_directory(path)) return (path / "").u16string();
  }
}

}  // namespace

TempFolder::TempFolder() : path_(CreateFolder()), older_(std::exchange(youngest, this)) {}

TempFolder::~TempFolder() {
  youngest = older_;
  // With an error code remove_all reports failure without throwing, as a destructor must.
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

const TempFolder* TempFolder::Current() noexcept { return youngest; }

qo::kbl::String TempFolder::Path(std::u16string_view name) const {
  return qo::kbl::String(path_ + std::u16string(name));
}

qo::kbl::String TempFolder::Write(std::u16string_view name, std::string_view bytes) const {
  std::ofstream file(fs::path(Path(name).View()), std::ios::binary);
  // If opening has already failed, this call throws at once.
  file.exceptions(std::ios::failbit | std::ios::badbit);
  file.write(bytes.data(), std::ssize(bytes));
  file.close();
  return Path(name);
}

std::string TempFolder::Read(std::u16string_view name) const {
  std::ifstream file(fs::path(Path(name).View()), std::ios::binary | std::ios::ate);
  file.exceptions(std::ios::failbit | std::ios::badbit);
  // The file was opened at its end, so the position is its size.
  std::string bytes(static_cast<size_t>(file.tellg()), '\0');
  file.seekg(0).read(bytes.data(), std::ssize(bytes));
  return bytes;
}

TempFolder::Names TempFolder::List() const {
  Names names;
  for (const auto& entry : fs::directory_iterator(path_)) {
    names.push_back(entry.path().filename().u16string());
  }
  std::ranges::sort(names);
  return names;
}

}  // namespace test
