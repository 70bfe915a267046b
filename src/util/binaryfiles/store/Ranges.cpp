/*
 * Adds and multiplies unsigned 64-bit values and turns an overflow into an exception, so that a
 * caller never goes on with a wrapped result.
 */
#include "util/binaryfiles/store/Ranges.h"

#include <utility>

#include "qo/kbl/SafeInteger.h"
#include "util/binaryfiles/Exception.h"

namespace qo::util::file::bin {
namespace {

void Refuse(bool overflow) {
  if (overflow) throw Exception(tStatus::BadRange, u"Offset or size out of range!");
}

}  // namespace

uint64_t CheckedSum(uint64_t a, uint64_t b) {
  kbl::SafeInteger<uint64_t> sum(a);
  bool overflow = false;
  sum.TryAdd(b, overflow);
  Refuse(overflow);
  return sum.Value();
}

uint64_t CheckedProduct(uint64_t a, uint64_t b) {
  kbl::SafeInteger<uint64_t> product(a);
  bool overflow = false;
  product.TryMultiply(b, overflow);
  Refuse(overflow);
  return product.Value();
}

uint64_t EndOf(uint64_t offset, uint64_t size) {
  const uint64_t end = CheckedSum(offset, size);
  // A sum can fit 64 unsigned bits and still be no position: offset 2^63 - 1 with size 1 gives
  // 2^63, which is refused.
  Refuse(!std::in_range<int64_t>(end));
  return end;
}

}  // namespace qo::util::file::bin
