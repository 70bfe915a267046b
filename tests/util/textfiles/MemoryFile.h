/*
 * Stands in for a file on disk by keeping its content in a string. `Seek` sets a position, from
 * which `ReadSome` and `Write` continue and which they move on. Tests set up and inspect the
 * public members directly, and `BlockOver` puts a CSV reader on top. The remaining file operations
 * throw, so a test notices when one is used.
 */
#pragma once

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "common/RefCounted.h"
#include "support/Fault.h"
#include "util/binaryfiles/Exception.h"
#include "util/textfiles/ICsvBlock.h"

namespace test {

// As much of a file as CSV text needs. It counts what is read, can be made to deliver short reads,
// and obeys a Fault in reading and seeking.
class MemoryFile final : public RefCounted<qo::util::file::IFileIO> {
 public:
  static CountedPtr<MemoryFile> Holding(std::string content, uint64_t readLimit = UINT64_MAX) {
    auto file = Adopt(new MemoryFile);
    file->bytes = std::move(content);
    file->longestRead = readLimit;
    return file;
  }

  void Seek(uint64_t position) override {
    // Strikes before anything changes, so a failed call leaves the position as it was.
    if (Fault::Strikes(Request::Seek)) throw Exception(tStatus::BadPosition, u"seek");
    position_ = position;
  }

  uint64_t ReadSome(uint64_t size, void* buffer, uint64_t& read) override {
    if (Fault::Strikes(Request::Read)) throw Exception(tStatus::ReadFailed, u"read");
    // With 10 bytes, position 8 and a limit of 7, a request for 64 gives 2. Capping the position
    // makes a read beyond the end give 0, where `copy` would throw.
    read = bytes.copy(static_cast<char*>(buffer), std::min(size, longestRead),
                      std::min<uint64_t>(position_, bytes.size()));
    position_ += read;
    bytesRead += read;
    return read;
  }

  void Write(uint64_t size, const void* data) override {
    // Overwrites what is there and appends the rest: "xy" at position 3 of "abcd" gives "abcxy". A
    // position beyond the end makes `replace` throw.
    bytes.replace(position_, size, static_cast<const char*>(data), size);
    position_ += size;
    writeEnds.push_back(position_);
  }

  void Open(qo::util::file::OpenMode) override { Unexpected(); }
  void Delete() override { Unexpected(); }
  void Close() override { Unexpected(); }
  void Flush() override { Unexpected(); }
  void WriteByteAt(uint64_t, uint8_t) override { Unexpected(); }
  uint8_t ReadByteAt(uint64_t) override { Unexpected(); }
  void Fill(uint64_t, uint64_t, uint8_t) override { Unexpected(); }
  void WriteAt(uint64_t, uint64_t, const void*) override { Unexpected(); }
  void ReadAt(uint64_t, uint64_t, void*) override { Unexpected(); }
  void Read(uint64_t, void*) override { Unexpected(); }
  uint64_t GetSize() override { Unexpected(); }
  const qo::kbl::String& GetFileName() const override { Unexpected(); }
  uint64_t GetMaxBufferSize() const override { Unexpected(); }
  void Truncate() override { Unexpected(); }
  void TruncateAt(uint64_t) override { Unexpected(); }

  std::string bytes;
  // Reads deliver nothing while this is 0; `Holding` sets it.
  uint64_t longestRead = 0;
  uint64_t bytesRead = 0;
  // The position after each `Write`, in bytes.
  std::vector<uint64_t> writeEnds;

 private:
  using Exception = qo::util::file::Exception;
  using tStatus = qo::util::file::tStatus;

  // Being `noreturn`, it lets the overrides above do without a return value.
  [[noreturn]] static void Unexpected() { throw std::logic_error("unexpected file operation"); }

  uint64_t position_ = 0;
};

// A reader of comma-separated ANSI text.
inline qo::util::file::CsvBlockPtr BlockOver(const CountedPtr<MemoryFile>& file) {
  return Adopt(CreateCsvBlock(file.Get(), qo::util::file::CsvEncoding::Ansi, 0, u','));
}

// The pointer made here is gone on return, so the block's own reference has to keep the file
// alive.
inline qo::util::file::CsvBlockPtr BlockOver(std::string text) {
  return BlockOver(MemoryFile::Holding(std::move(text)));
}

}  // namespace test
