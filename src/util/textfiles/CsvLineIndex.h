#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace qo::util::file {

// Where the data lines of a file start, and where the last read of a column left each of them: so
// that a line is found without a search, and the next column of a line is read on from where the
// last one ended instead of from the start of the line.
//
// It holds what its user tells it and checks nothing: a line start must be one that a search by
// ICsvBlock::SkipLine finds, and a place in a line one that reading from that start reaches.
//
// The layout
// - The starts of lines 0 to Count() - 1, with no gap, in chunks of kChunkLines lines: each chunk
//   holds the start of its first line as 64 bits and the start of every line as 32 bits from that.
// - In the same chunk, a place for each of its lines: 30 bits from the start of the line, with a
//   bit for a line that has no field left there and a bit for a place one column on from the
//   chunk's column, which is kept once for the chunk; or all ones for none. A place two columns on
//   moves the chunk's column by one and makes the places that it leaves behind unknown. So a pass
//   over the column after the one last read, as when reading column by column or slice by slice
//   across the columns, finds every place it needs.
// - For each place, 16 bits for where the field that ends there began: 15 bits back from the
//   place, with a bit for a field left there; or all ones for unknown. So the column last read is
//   found again as well, as when a host reads a column once more.
// - Whether the last line is known to be the last one of the data.
// - A chunk is 40 KiB for 4,096 lines, 10 bytes to a line. The limit in bytes counts the chunks and
//   the table of them; a line beyond it, or one that 32 bits cannot reach, is not added.
class CsvLineIndex {
 public:
  static constexpr size_t kChunkLines = 4096;
  // A million lines. With the read cache and the bytes that it parks, the token, the statuses kept
  // of a read and the pieces in which the data source reads times and statuses, a reader stays
  // within 16 MB.
  static constexpr size_t kDefaultLimit = size_t{10} << 20;

  // Where reading stood in a line: at the field of `column`, or at the end of the line.
  struct Place {
    uint64_t column;
    uint64_t offset;  // from the start of the line
    bool fieldLeft;
  };

  explicit CsvLineIndex(size_t limit = kDefaultLimit) noexcept;

  // The limit that is enough for so many lines.
  static constexpr size_t LimitFor(uint64_t lines) noexcept {
    return (lines + kChunkLines - 1) / kChunkLines * (sizeof(Chunk) + sizeof(ChunkPtr));
  }

  void Clear() noexcept;

  uint64_t Count() const noexcept { return count_; }
  // Whether line Count() - 1 is the last one.
  bool IsComplete() const noexcept { return complete_; }
  void Complete() noexcept { complete_ = count_ > 0; }
  // Of a line below Count().
  uint64_t StartOf(uint64_t line) const noexcept {
    const Chunk& chunk = *chunks_[line / kChunkLines];
    return chunk.base + chunk.starts[line % kChunkLines];
  }
  // Adds line Count(). False if it is beyond the limit, and then so is every later one. Throws
  // Exception if memory is short.
  bool Add(uint64_t start);

  // Of a line below Count(): the known place nearest before the field of `column`, if any.
  std::optional<Place> PlaceFor(uint64_t line, uint64_t column) const noexcept {
    const Chunk& chunk = *chunks_[line / kChunkLines];
    const uint32_t entry = chunk.places[line % kChunkLines];
    if (entry == kUnknown) return std::nullopt;
    const Place place{chunk.column + ((entry & kColumnOn) ? 1 : 0), entry & kOffsetBits,
                      (entry & kNoFieldLeft) == 0};
    if (place.column <= column) return place;
    const uint16_t back = chunk.fieldStarts[line % kChunkLines];
    if (place.column != column + 1 || back == kNoFieldStart) return std::nullopt;
    return Place{column, place.offset - (back & kBackBits), (back & kFieldLeftBack) != 0};
  }
  // Where the last read left a line: at `place`, having read the field of the column before it,
  // which began at `fieldStart` if that is known.
  void SetPlace(uint64_t line, const Place& place,
                const std::optional<Place>& fieldStart) noexcept {
    Chunk& chunk = *chunks_[line / kChunkLines];
    if (place.column < chunk.column || place.column > chunk.column + 1) [[unlikely]] {
      MoveColumn(chunk, line - line % kChunkLines, place.column > 0 ? place.column - 1 : 0);
    }
    uint32_t entry = kUnknown;
    if (place.offset < kOffsetBits) [[likely]] {
      entry = static_cast<uint32_t>(place.offset);
      if (place.column != chunk.column) entry |= kColumnOn;
      if (!place.fieldLeft) entry |= kNoFieldLeft;
    }
    uint16_t back = kNoFieldStart;
    if (fieldStart && place.offset - fieldStart->offset < kBackBits) {
      back = static_cast<uint16_t>(place.offset - fieldStart->offset);
      if (fieldStart->fieldLeft) back |= kFieldLeftBack;
    }
    chunk.places[line % kChunkLines] = entry;
    chunk.fieldStarts[line % kChunkLines] = back;
  }

 private:
  static constexpr uint32_t kUnknown = ~uint32_t{0};
  static constexpr uint32_t kNoFieldLeft = uint32_t{1} << 31;
  static constexpr uint32_t kColumnOn = uint32_t{1} << 30;
  static constexpr uint32_t kOffsetBits = kColumnOn - 1;
  static constexpr uint16_t kNoFieldStart = 0xFFFF;
  static constexpr uint16_t kFieldLeftBack = 0x8000;
  static constexpr uint16_t kBackBits = kFieldLeftBack - 1;

  struct Chunk {
    uint64_t base;
    uint64_t column;  // of the places without kColumnOn
    std::array<uint32_t, kChunkLines> starts;
    std::array<uint32_t, kChunkLines> places;
    std::array<uint16_t, kChunkLines> fieldStarts;  // back from the places
  };

  using ChunkPtr = std::unique_ptr<Chunk>;

  void MoveColumn(Chunk& chunk, uint64_t first, uint64_t column) const noexcept;

  size_t maxChunks_;
  std::vector<ChunkPtr> chunks_;
  uint64_t count_ = 0;
  bool full_ = false;
  bool complete_ = false;
};

}  // namespace qo::util::file
