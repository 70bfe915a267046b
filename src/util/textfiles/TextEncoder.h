#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "util/binaryfiles/IFileIO.h"
#include "util/textfiles/CsvEncoding.h"

namespace qo::util::file {

// Writes UTF-16 text at the position of a file, in the file's encoding.
class TextEncoder {
 public:
  // Throws for an unknown encoding.
  TextEncoder(IFileIO& file, CsvEncoding encoding);

  // Each text is converted by itself, so it should not end within a surrogate pair.
  void Write(std::u16string_view text);

  uint64_t BytesWritten() const noexcept { return written_; }

 private:
  std::string_view Encode(std::u16string_view text);

  IFileIO& file_;
  const CsvEncoding encoding_;
  std::string narrow_;
  uint64_t written_ = 0;
};

}  // namespace qo::util::file
