#include "util/binaryfiles/ByteBuffer.h"

#include <algorithm>

#include "util/binaryfiles/Exception.h"

namespace qo::util::file {

ByteBuffer::ByteBuffer(uint32_t size)
    : data_(ReportingShortage(u"Unable to allocate memory for block mode read!",
                              [=] { return std::make_unique_for_overwrite<uint8_t[]>(size); })) {}

ByteBuffer::ByteBuffer(uint32_t size, uint8_t fill) : ByteBuffer(size) {
  std::fill_n(data_.get(), size, fill);
}

}  // namespace qo::util::file
