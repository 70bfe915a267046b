#pragma once

#include <algorithm>
#include <span>
#include <string>
#include <string_view>

namespace qo::util::file {

// The characters that share one meaning in a file, in ascending order. Duplicates stay.
class CharacterSet {
 public:
  CharacterSet() = default;
  explicit CharacterSet(std::span<const char16_t> members)
      : members_(members.begin(), members.end()) {
    std::ranges::sort(members_);
  }

  std::u16string_view Members() const noexcept { return members_; }
  bool IsEmpty() const noexcept { return members_.empty(); }
  bool Contains(char16_t ch) const noexcept { return std::ranges::binary_search(members_, ch); }
  // The one that stands for the set in writing. The set is not empty.
  char16_t Lowest() const noexcept { return members_.front(); }

 private:
  std::u16string members_;
};

}  // namespace qo::util::file
