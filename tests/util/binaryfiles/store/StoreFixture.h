/*
 * Gives the store tests a real binary file in a temporary folder, with short ways to put channels
 * on it and read them back. Create writes new values through the store, while Add lays a channel
 * over bytes the file already holds. Values turns a channel's contents into text, and Close ends
 * the store so that the file itself can be compared; the store must not be used after that.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "support/TempFolder.h"
#include "util/FileChecks.h"
#include "util/binaryfiles/store/FileImp.h"

namespace qo::util::file::bin {

using test::FileFailure;
using test::FileFailureOf;

inline constexpr FileDataType kByte = FileDataType::UInt8;

// A store on a file that begins with the given bytes. Values are written as text.
class TestStore {
 public:
  explicit TestStore(std::string_view bytes = "", bool readOnly = false)
      : file_(Adopt(CreateBinaryFile(folder_.Write(kName, bytes), ByteOrder::AsStored,
                                     OpenMode::Existing, readOnly))) {}

  FileImp* operator->() const { return static_cast<FileImp*>(file_.Get()); }

  IChannel* Create(std::string_view bytes, FileDataType type = kByte) const {
    return file_->CreateChannel(type, bytes.size() / GetDataTypeSize(type), bytes.data(),
                                ByteOrder::Default);
  }

  ChannelDescriptor Describe(uint64_t offset, uint64_t count, uint64_t stride = 0,
                             FileDataType type = kByte) const {
    return {file_->GetFileName(), type, count, 0, offset, stride, ByteOrder::Default};
  }

  // A stride of 0 means adjacent values; with a stride of 2, two values lie at offset and offset +
  // 2.
  IChannel* Add(uint64_t offset, uint64_t count, uint64_t stride = 0) const {
    return file_->AddChannel(Describe(offset, count, stride));
  }

  FileStatistics Statistics() const {
    FileStatistics statistics;
    file_->GetStatistics(&statistics);
    return statistics;
  }

  bool IsAloneInItsFolder() const { return folder_.List() == test::TempFolder::Names{kName}; }

  // Destroys the store and returns what its file holds.
  std::string Close() {
    file_.Reset();
    return folder_.Read(kName);
  }

 private:
  static constexpr const char16_t* kName = u"\u03A9.bin";  // has no ANSI form

  // Declared before file_, which is opened inside this folder and has to be destroyed before it.
  test::TempFolder folder_;
  IFilePtr file_;
};

inline std::string Values(IChannel* channel, uint64_t start, uint64_t count) {
  const ChannelDescriptor& descriptor = *channel->GetDescriptor();
  std::string bytes(descriptor.BytesOf(count), '?');
  // Read reports here how many values it delivered, so a short read yields a shorter string.
  uint64_t read = count;
  channel->Read(descriptor.dataType, start, count, &read, bytes.data());
  bytes.resize(descriptor.BytesOf(read));
  return bytes;
}

inline std::string Values(IChannel* channel) { return Values(channel, 0, channel->GetSize()); }

}  // namespace qo::util::file::bin
