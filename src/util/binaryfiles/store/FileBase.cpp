/*
 * Moves bytes of any length between memory and the file handle, in pieces no larger than the
 * handle's buffer limit, and tracks where the data ends. Appending starts at that tracked end, not
 * at the end of the file, and uses the same write and fill paths, which push the end outwards.
 */
#include "util/binaryfiles/store/FileBase.h"

#include <algorithm>
#include <utility>

namespace qo::util::file::bin {

void ReadInPieces(IFileIO& file, uint64_t size, void* buffer) {
  ForEachPiece(size, file.GetMaxBufferSize(), [&](uint64_t start, uint64_t piece) {
    file.Read(piece, static_cast<uint8_t*>(buffer) + start);
  });
}

FileBase::FileBase(FileIOPtr file, bool readOnly)
    : endOfData_(file->GetSize()), readOnly_(readOnly), file_(std::move(file)) {}

void FileBase::WriteAt(uint64_t position, uint64_t size, const void* data) {
  if (size == 0) return;
  // Computed before the first byte goes out, so a range whose end cannot be computed changes
  // nothing.
  const uint64_t end = EndOf(position, size);
  ForEachPiece(size, file_->GetMaxBufferSize(), [&](uint64_t start, uint64_t piece) {
    file_->WriteAt(position + start, piece, static_cast<const uint8_t*>(data) + start);
  });
  // Reached only once every piece is written. Writing 10 bytes at 0 into 100 bytes of data leaves
  // the end at 100.
  endOfData_ = std::max(endOfData_, end);
}

void FileBase::Fill(uint64_t position, uint64_t size, uint8_t value) {
  if (size == 0) return;
  const uint64_t end = EndOf(position, size);
  file_->Fill(position, size, value);
  endOfData_ = std::max(endOfData_, end);
}

uint64_t FileBase::Append(uint64_t size, const void* data) {
  const uint64_t position = endOfData_;
  WriteAt(position, size, data);
  return position;
}

uint64_t FileBase::AppendZeros(uint64_t size) {
  const uint64_t position = endOfData_;
  Fill(position, size, 0);
  return position;
}

void FileBase::CopyRange(uint64_t source, uint64_t size, uint64_t destination) {
  // Reads and writes alternate on one handle, which works because Stream seeks before each piece.
  Stream(source, size, [&](uint64_t start, uint64_t piece, const void* bytes) {
    WriteAt(destination + start, piece, bytes);
  });
}

void FileBase::ReadAt(uint64_t position, uint64_t size, void* buffer) {
  Seek(position);
  Read(size, buffer);
}

uint8_t FileBase::ReadByte() {
  uint8_t value = 0;
  Read(sizeof value, &value);
  return value;
}

void FileBase::Flush() {
  if (!readOnly_) file_->Flush();
}

void FileBase::Close() {
  // Reset first, so the end is 0 even if closing fails.
  endOfData_ = 0;
  file_->Close();
}

void FileBase::CloseAndDelete() {
  Close();
  file_->Delete();
}

void FileBase::Reopen() {
  file_->Close();
  file_->Open(OpenMode::Existing);
  endOfData_ = file_->GetSize();
}

}  // namespace qo::util::file::bin
