#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace fuzz {

// What the fuzzer's bytes stand for. They are three sections, parted by form feeds:
//
//   startrow=1|delimiter=;|rows=2    settings
//   1.5|text||7                      the cells to append, used over and over
//   x;s ...                          the file
//
// A setting is an element of the parameter string, or one of these:
//
//   rows=N             how many rows to append
//   slice=N            how many rows to read at a time
//   model=ldst         make a new file with a long, a double, a string and a time channel
//   configurationpath  let it name the data file itself
class Input {
 public:
  explicit Input(std::string_view bytes);

  bool Has(std::u16string_view name) const { return settings_.contains(name); }
  // Empty if the setting is absent.
  std::u16string Get(std::u16string_view name) const;
  uint32_t Rows() const { return Count(u"rows"); }
  uint32_t SliceSize() const { return Count(u"slice"); }

  // The elements that describe the layout. Whatever the input holds, there is no path among them.
  std::u16string Layout() const;

  const std::u16string& CellAt(size_t index) const { return cells_[index % cells_.size()]; }
  const std::string& File() const { return file_; }

 private:
  uint32_t Count(std::u16string_view name) const;

  std::map<std::u16string, std::u16string, std::less<>> settings_;
  std::vector<std::u16string> cells_;  // at least one
  std::string file_;
};

}  // namespace fuzz
