/*
 * Grows the index one line at a time and shifts a chunk's column when reading moves across the
 * file. Lines are added in order until the chunks run out or an offset no longer fits, and then
 * the index stays as it is until Clear.
 */
#include "util/textfiles/CsvLineIndex.h"

#include <algorithm>
#include <limits>

#include "util/binaryfiles/Exception.h"
#include "util/textfiles/stream/CachedFileIO.h"

namespace qo::util::file {

// Rounds down to whole chunks; a limit below one chunk gives an index that takes no line.
CsvLineIndex::CsvLineIndex(size_t limit) noexcept : maxChunks_(limit / LimitFor(1)) {}

void CsvLineIndex::Clear() noexcept {
  chunks_.clear();
  count_ = 0;
  full_ = complete_ = false;
}

bool CsvLineIndex::Add(uint64_t start) {
  const size_t line = count_ % kChunkLines;
  if (line == 0 && !full_) {
    if (chunks_.size() == maxChunks_) {
      full_ = true;
    } else {
      ReportingShortage(kReadShortage, [&] {
        // Reserving the whole table at once keeps it from being reallocated as chunks are added.
        chunks_.reserve(maxChunks_);
        // Not zeroed: every entry is set as its line is added.
        chunks_.push_back(std::make_unique_for_overwrite<Chunk>());
      });
      chunks_.back()->base = start;
      chunks_.back()->column = 0;
    }
  }
  if (full_) return false;
  Chunk& chunk = *chunks_.back();
  if (start - chunk.base > std::numeric_limits<uint32_t>::max()) {
    full_ = true;
    return false;
  }
  chunk.starts[line] = static_cast<uint32_t>(start - chunk.base);
  // fieldStarts can stay unset, as PlaceFor looks at it only after a known place, and SetPlace
  // writes both.
  chunk.places[line] = kUnknown;
  ++count_;
  return true;
}

// Keeps the places that stand at `column` or the one after it.
void CsvLineIndex::MoveColumn(Chunk& chunk, uint64_t first, uint64_t column) const noexcept {
  // Entries from count_ on were never set and must not be read. Moving from column 3 to 4 keeps
  // the places at 4 and forgets those at 3.
  const auto end = chunk.places.begin() + std::min<uint64_t>(count_ - first, kChunkLines);
  for (auto entry = chunk.places.begin(); entry != end; ++entry) {
    if (*entry == kUnknown) continue;
    const uint64_t at = chunk.column + ((*entry & kColumnOn) ? 1 : 0);
    if (at == column) {
      *entry &= ~kColumnOn;
    } else if (at == column + 1) {
      *entry |= kColumnOn;
    } else {
      *entry = kUnknown;
    }
  }
  chunk.column = column;
}

}  // namespace qo::util::file
