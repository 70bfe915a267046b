#include "util/textfiles/stream/CachedFileIO.h"

#include <algorithm>
#include <cstring>

#include "util/binaryfiles/Exception.h"

namespace qo::util::file {
namespace {

// Beyond this, the system calls saved no longer make up for overflowing the processor's cache.
constexpr size_t kLargestFill = size_t{512} * 1024;
// Bytes that were read stay until the room is needed, for the next column of the same lines.
constexpr size_t kCapacity = kLargestFill + kLargestFill / 2;

}  // namespace

CachedFileIO::CachedFileIO(IFileIO* file) : file_(file) {
  if (!file) throw Exception(tStatus::BadHandle, u"No file interface given!");
}

bool CachedFileIO::TryFill(uint64_t unit) {
  size_t size = std::min(std::clamp<uint64_t>(unit, 1, kLargestFill) * chunkSize_, kLargestFill);
  uint64_t read = 0;
  ReportingShortage(kReadShortage, [&] {
    uint8_t* room = MakeRoom(size);
    if (positioned_) file_->Seek(endPosition_);
    file_->ReadSome(size, room, read);
  });
  end_ += read;
  endPosition_ += read;
  chunkSize_ = std::min(chunkSize_ * 10, kLargestFill);
  return read > 0;
}

// Returns the place behind the unread bytes, with room for `size` more. Where the capacity is
// nearly reached, `size` shrinks to what it leaves, so that the bytes read stay as long as a refill
// can be had without giving them up: the one that meets the end of the file among them.
uint8_t* CachedFileIO::MakeRoom(size_t& size) {
  const size_t unread = Unread().size();
  if (base_ != buffer_.data()) {  // the bytes are lent
    buffer_.resize(std::max(buffer_.size(), unread + size + kPadding));
    std::copy(next_, end_, buffer_.data());
    parked_.GiveBack();
    PointAt(unread, unread);
  }
  auto used = static_cast<size_t>(end_ - buffer_.data());
  if (used + size > kCapacity && used + kFirstChunk <= kCapacity) {
    size = kCapacity - used;
  } else if (used + size > kCapacity) {
    std::memmove(buffer_.data(), next_, unread);
    used = unread;
    PointAt(used, unread);
  }
  buffer_.resize(std::max(buffer_.size(), used + size + kPadding));
  PointAt(used, unread);
  return buffer_.data() + used;
}

void CachedFileIO::PointAt(size_t used, size_t unread) noexcept {
  base_ = buffer_.data();
  end_ = base_ + used;
  next_ = end_ - unread;
}

void CachedFileIO::Fill(uint64_t unit) {
  if (!TryFill(unit)) throw Exception(tStatus::ReadFailed, u"Not enough bytes read from file!");
}

void CachedFileIO::Read(uint64_t count, void* destination) {
  auto* out = static_cast<uint8_t*>(destination);
  while (count > 0) {
    if (IsConsumed()) Fill(count);
    const size_t piece = std::min<uint64_t>(count, Unread().size());
    out = std::copy_n(next_, piece, out);
    Consume(piece);
    count -= piece;
  }
}

void CachedFileIO::Seek(uint64_t position) {
  parked_.Clear();
  RestartAt(position);
  positioned_ = true;
  file_->Seek(position);
}

// Where the cached bytes do not reach.
void CachedFileIO::SeekBeyond(uint64_t position) noexcept {
  if (positioned_) parked_.Park(Tell(), Unread());
  // A little way ahead, as when reading passes over the rest of a line: the refills go on growing.
  const bool shortlyAhead =
      positioned_ && position > endPosition_ && position - endPosition_ < chunkSize_;
  const size_t chunkSize = chunkSize_;
  RestartAt(position);
  if (shortlyAhead) chunkSize_ = chunkSize;
  positioned_ = true;
  if (const std::span<const uint8_t> kept = parked_.Lend(position); !kept.empty()) {
    base_ = next_ = kept.data();
    end_ = next_ + kept.size();
    endPosition_ += kept.size();
  }
}

void CachedFileIO::Reset() noexcept {
  parked_.Clear();
  RestartAt(0);
  positioned_ = false;
}

void CachedFileIO::RestartAt(uint64_t position) noexcept {
  PointAt(0, 0);
  endPosition_ = position;
  chunkSize_ = kFirstChunk;
}

}  // namespace qo::util::file
