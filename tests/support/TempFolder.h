#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "qo/kbl/StringBase.h"

namespace test {

// A new, empty folder that is removed with all it holds. While it lives it is also where the test
// program's own copy of the library puts its temporary files.
class TempFolder {
 public:
  using Names = std::vector<std::u16string>;

  TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  ~TempFolder();

  // The youngest living one, or null.
  static const TempFolder* Current() noexcept;

  qo::kbl::String Path(std::u16string_view name) const;

  // Creates or replaces a file and returns its path.
  qo::kbl::String Write(std::u16string_view name, std::string_view bytes) const;
  // On Windows no writer may have the file open. Throws if it cannot be read.
  std::string Read(std::u16string_view name) const;
  // The names of the entries, sorted.
  Names List() const;

 private:
  std::u16string path_;  // ends in a separator
  const TempFolder* older_;
};

}  // namespace test
