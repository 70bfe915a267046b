#pragma once

#include <cstdint>

#include "util/binaryfiles/ByteBuffer.h"
#include "util/binaryfiles/IFileIO.h"
#include "util/binaryfiles/store/Ranges.h"

namespace qo::util::file::bin {

// An exact read of any size at the current position.
void ReadInPieces(IFileIO& file, uint64_t size, void* buffer);

// The file under a store, and where its data ends. That end follows every write that succeeds; the
// file itself may be longer. Transfers may be of any size.
class FileBase {
 public:
  // Opens the file if it is closed. The data ends where the file does.
  FileBase(FileIOPtr file, bool readOnly);

  void WriteAt(uint64_t position, uint64_t size, const void* data);
  void Fill(uint64_t position, uint64_t size, uint8_t value);
  // These two return where the new bytes begin.
  uint64_t Append(uint64_t size, const void* data);
  uint64_t AppendZeros(uint64_t size);
  // The ranges must not overlap.
  void CopyRange(uint64_t source, uint64_t size, uint64_t destination);

  void ReadAt(uint64_t position, uint64_t size, void* buffer);
  void Read(uint64_t size, void* buffer) { ReadInPieces(*file_, size, buffer); }
  uint8_t ReadByte();
  void Seek(uint64_t position) { file_->Seek(position); }

  // Passes a range through one buffer to `consume(start, pieceSize, bytes)`, piece by piece.
  template <typename Consume>
  void Stream(uint64_t position, uint64_t size, Consume consume) {
    if (size == 0) return;
    const uint64_t limit = std::min(file_->GetMaxBufferSize(), size);
    ByteBuffer buffer(static_cast<uint32_t>(limit));
    ForEachPiece(size, limit, [&](uint64_t start, uint64_t piece) {
      ReadAt(EndOf(position, start), piece, buffer.GetAt(0));
      consume(start, piece, buffer.GetAt(0));
    });
  }

  // Does nothing for a read-only file.
  void Flush();
  // The end of the data becomes 0.
  void Close();
  void CloseAndDelete();
  // The end of the data becomes that of the file; a failure leaves it as it was.
  void Reopen();

  void SetEndOfData(uint64_t end) noexcept { endOfData_ = end; }
  uint64_t GetEndOfData() const noexcept { return endOfData_; }
  bool IsReadOnly() const noexcept { return readOnly_; }
  const kbl::String& GetFileName() const { return file_->GetFileName(); }
  IFileIO* GetIO() const noexcept { return file_.Get(); }

 private:
  uint64_t endOfData_;
  const bool readOnly_;
  const FileIOPtr file_;
};

}  // namespace qo::util::file::bin
