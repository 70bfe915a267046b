#include "util/binaryfiles/store/BlockModeReader.h"

#include <algorithm>

#include "util/binaryfiles/ByteBuffer.h"
#include "util/binaryfiles/Exception.h"
#include "util/binaryfiles/store/FileBase.h"
#include "util/binaryfiles/store/Ranges.h"

namespace qo::util::file::bin {
namespace {

constexpr uint64_t kSingleValueChunkSize = 1024;  // rounded up to the next whole block
constexpr uint64_t kMaxBlocksPerChunk = 1024;
constexpr uint64_t kChunkSizeLimit = uint64_t{1} << 20;

// The wanted bytes of the file: from `position` up to `end`, those that lie within `runSize` bytes
// after `blockStart` or after a whole number of strides from there.
struct Runs {
  bool IsDone() const { return position == end; }
  uint64_t CurrentSize() const {
    return std::min(runSize - (position - blockStart), end - position);
  }
  void Next() {
    position += CurrentSize();
    if (!IsDone()) position = blockStart += stride;
  }

  uint64_t blockStart;
  uint64_t position;
  uint64_t end;
  uint64_t runSize;
  uint64_t stride;
};

Runs Locate(const ChannelDescriptor& layout, uint64_t start, uint64_t count) {
  const uint64_t perBlock = layout.valuesPerBlock;
  if (perBlock == 0) {
    throw Exception(tStatus::BadRange, u"A block must include at least one value!");
  }
  const uint64_t runSize = layout.BytesOf(perBlock);
  if (runSize > layout.blockStride) {
    throw Exception(tStatus::BadRange, u"The values of a block do not fit inside its stride!");
  }

  const uint64_t base = EndOf(layout.fileOffset, layout.intraBlockOffset);
  const auto blockOf = [&](uint64_t index) {
    return EndOf(base, CheckedProduct(index / perBlock, layout.blockStride));
  };
  const uint64_t last = CheckedSum(start, count) - 1;
  return {.blockStart = blockOf(start),
          .position = EndOf(blockOf(start), layout.BytesOf(start % perBlock)),
          .end = EndOf(blockOf(last), layout.BytesOf(last % perBlock + 1)),
          .runSize = runSize,
          .stride = layout.blockStride};
}

// Blocks close together: one seek, then chunks of whole strides from which the runs are picked.
void ReadInChunks(IFileIO& file, Runs runs, uint64_t chunkSize, uint8_t* out) {
  const uint64_t first = runs.blockStart, total = runs.end - first;
  ByteBuffer chunk(static_cast<uint32_t>(std::min(chunkSize, total)));
  file.Seek(first);
  ForEachPiece(total, chunkSize, [&](uint64_t start, uint64_t size) {
    ReadInPieces(file, size, chunk.GetAt(0));
    const uint64_t chunkStart = first + start;
    for (; runs.position < chunkStart + size; runs.Next()) {
      const uint8_t* run = chunk.GetAt(static_cast<uint32_t>(runs.position - chunkStart));
      out = std::copy_n(run, runs.CurrentSize(), out);
    }
  });
}

// Blocks far apart: a seek for each, and what lies between them is not read.
void ReadRunByRun(IFileIO& file, Runs runs, uint8_t* out) {
  for (; !runs.IsDone(); runs.Next()) {
    file.Seek(runs.position);
    ReadInPieces(file, runs.CurrentSize(), out);
    out += runs.CurrentSize();
  }
}

}  // namespace

void ReadBlockModeValues(const ChannelDescriptor& descriptor, IFileIO* file, uint64_t start,
                         uint64_t count, void* buffer) {
  if (count == 0) return;
  const Runs runs = Locate(descriptor, start, count);
  const uint64_t blocksPerChunk = descriptor.valuesPerBlock == 1
                                      ? kSingleValueChunkSize / runs.stride + 1
                                      : std::min(count, kMaxBlocksPerChunk);
  auto* out = static_cast<uint8_t*>(buffer);
  if (runs.stride < kChunkSizeLimit && runs.stride * blocksPerChunk < kChunkSizeLimit) {
    ReadInChunks(*file, runs, runs.stride * blocksPerChunk, out);
  } else {
    ReadRunByRun(*file, runs, out);
  }
}

}  // namespace qo::util::file::bin
