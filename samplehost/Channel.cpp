/*
 * Reads and writes the same range of rows in two places, the values in the sequence and the flags
 * in the local column, and turns rows counted from 0 into starts counted from 1.
 */
#include "samplehost/Channel.h"

#include <vector>

namespace samplehost {
namespace {

int32_t StartOf(uint32_t row) {
  if (row >= Instance::kAll) throw Holdrix::cErrCodeVu::OutOfRange;
  return static_cast<int32_t>(row) + 1;
}

}  // namespace

Slice Channel::Read(uint32_t firstRow, uint32_t count) const {
  const Instance column = LocalColumn();
  return {column.FollowFirst(u"values").Get(u"values", StartOf(firstRow), count),
          column.Get(u"flags", StartOf(firstRow), count)};
}

void Channel::Write(uint32_t firstRow, ValuesView values, std::span<const int16_t> flags) const {
  std::vector<int16_t> allSet;
  // allSet is declared outside this branch because flags only points into it.
  if (flags.empty()) flags = allSet = std::vector(values.GetCount(), kHasValue);

  const Instance column = LocalColumn();
  // If setting the flags fails after this, RowCount already includes the new values, so only a
  // Write with the same firstRow hits the same rows again.
  column.FollowFirst(u"values").Set(u"values", values, StartOf(firstRow));
  column.Set(u"flags", flags, StartOf(firstRow));
}

}  // namespace samplehost
