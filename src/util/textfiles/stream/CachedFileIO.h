#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "util/binaryfiles/IFileIO.h"
#include "util/textfiles/stream/ParkedWindows.h"

namespace qo::util::file {

// What reading reports a memory shortage with.
inline constexpr const char16_t* kReadShortage = u"Unable to allocate enough memory!";

// A read cache over a file. Refills start small and grow tenfold, so that a look at the header
// touches little of the file and a long scan needs few system calls. Where reading goes elsewhere,
// what it left unread is kept a while (see ParkedWindows), and found again when it comes back.
//
// From the first Seek on the cache keeps a position of its own, and others may move the file's. A
// refill that fails loses nothing and can be tried again.
class CachedFileIO {
 public:
  // So many bytes past the end of Unread() may be loaded. They mean nothing.
  static constexpr size_t kPadding = 128;

  // Adds a reference to the file, and reads on from where that stands.
  explicit CachedFileIO(IFileIO* file);
  CachedFileIO(const CachedFileIO&) = delete;
  CachedFileIO& operator=(const CachedFileIO&) = delete;

  // The cached bytes from the position on. They live until the next refill.
  std::span<const uint8_t> Unread() const noexcept { return {next_, end_}; }
  bool IsConsumed() const noexcept { return next_ == end_; }
  void Consume(size_t count) noexcept { next_ += count; }

  // Adds a chunk of items of `unit` bytes to the unread bytes. False at the end of the file.
  bool TryFill(uint64_t unit);
  // For these two the end of the file is a failure.
  void Fill(uint64_t unit);
  void Read(uint64_t count, void* destination);

  uint64_t Tell() const noexcept { return endPosition_ - Unread().size(); }
  // Forgets the cached bytes.
  void Seek(uint64_t position);
  // Keeps them, and uses them if `position` lies among them; then it does not touch the file.
  void SeekCached(uint64_t position) noexcept {
    const auto cached = static_cast<uint64_t>(end_ - base_);
    if (positioned_ && position <= endPosition_ && endPosition_ - position <= cached) [[likely]] {
      next_ = end_ - (endPosition_ - position);
    } else {
      SeekBeyond(position);
    }
  }
  // Forgets the cached bytes and stays at the position.
  void Discard() noexcept {
    parked_.Clear();
    RestartAt(Tell());
  }
  // Forgets the unread bytes only: the next refill reads them again.
  void DropUnread() noexcept {
    endPosition_ = Tell();
    end_ = next_;
  }
  // Forgets both: reading goes on from where the file stands.
  void Reset() noexcept;

 private:
  static constexpr size_t kFirstChunk = 1024;

  void SeekBeyond(uint64_t position) noexcept;
  void RestartAt(uint64_t position) noexcept;
  uint8_t* MakeRoom(size_t& size);
  void PointAt(size_t used, size_t unread) noexcept;

  FileIOPtr file_;
  std::vector<uint8_t> buffer_;
  const uint8_t* base_ = nullptr;  // of the cached bytes: in the buffer, or lent by parked_
  const uint8_t* next_ = nullptr;
  const uint8_t* end_ = nullptr;
  uint64_t endPosition_ = 0;  // of end_ in the file
  bool positioned_ = false;
  size_t chunkSize_ = kFirstChunk;
  ParkedWindows parked_;

  static_assert(kPadding <= ParkedWindows::kSlack);
};

}  // namespace qo::util::file
