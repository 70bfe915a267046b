#pragma once

#include <cstdint>
#include <memory>

namespace qo::util::file {

// Scratch bytes for a fill or a copy. A memory shortage throws Exception.
class ByteBuffer {
 public:
  // The contents are undefined.
  explicit ByteBuffer(uint32_t size);
  ByteBuffer(uint32_t size, uint8_t fill);

  uint8_t* GetAt(uint32_t offset) noexcept { return data_.get() + offset; }

 private:
  std::unique_ptr<uint8_t[]> data_;
};

}  // namespace qo::util::file
