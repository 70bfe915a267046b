#pragma once

#include <climits>
#include <string>
#include <string_view>

namespace platform {

// A path in the UTF-8 that the system takes; a surrogate pair becomes one character. It lives on
// the stack, so that a file can be removed even when memory has run out.
class NativePath {
 public:
  explicit NativePath(std::u16string_view path) noexcept;

  char* CStr() noexcept { return bytes_; }
  size_t Length() const noexcept { return length_; }

 private:
  char bytes_[PATH_MAX + 1];  // a path cut to this is still too long for the system
  size_t length_ = 0;
};

// The same for a text of any length.
std::string ToNativeText(std::u16string_view text);

// The reverse. A byte that is no UTF-8 becomes the lone surrogate 0xDC00 + byte, which NativePath
// turns back into that byte, so that every name the system reports can be opened.
std::u16string FromNativePath(std::string_view path);

}  // namespace platform
