/*
 * Makes a temporary binary file when it is first needed, creates channels in it and writes blocks
 * of values to them. GetFile is the way in for type queries and new channels, and it opens the
 * store through OpenStore if that has not happened yet. WriteValues needs a channel that already
 * exists and works on it directly.
 */
#include "plugins/util/rvl_1_0_plugin/cache/ExternalCache.h"

#include <algorithm>
#include <utility>

#include "common/ScopeGuard.h"
#include "host/ToIntMsgVu.h"
#include "plugins/util/rvl_1_0_plugin/cache/StoreTranslation.h"

using Holdrix::cErrCodeVu;
using Holdrix::ToIntMsgVu;
using qo::util::file::FileDataType;
using qo::util::file::bin::ByteOrder;

namespace {

constexpr Holdrix::MessageHead kSkipsTooMany{"ExternalCache", 90, cErrCodeVu::OutOfRange};
constexpr Holdrix::MessageHead kNoFileName{"ExternalCache", 113, cErrCodeVu::CannotOpen};

// Columns that are filled in turn would otherwise be moved within the file for every slice.
constexpr double kGrowFactor = 2.0;

// A negative count is taken as 0, while a positive count without data throws NoData before the
// store gets a null pointer.
uint64_t CountOf(const TypedValues& values) {
  if (values.GetCount() > 0 && !values.GetData()) throw cErrCodeVu::NoData;
  return static_cast<uint64_t>(std::max(values.GetCount(), 0));
}

}  // namespace

// The binary file works on top of io_, so it is released before the file on the disk is deleted.
// Without io_ nothing was created and nothing is deleted.
ExternalCache::~ExternalCache() {
  file_.Reset();
  if (!io_) return;
  const ScopeGuard quietly([this] { io_->Delete(); });
}

ExternalCache::IFile& ExternalCache::GetFile() {
  if (file_) return *file_;
  if (fileName_.IsEmpty()) {
    throw ToIntMsgVu(kNoFileName) << u"No filename was set for temporary file!";
  }
  UsingStore([this] { OpenStore(); });
  return *file_;
}

void ExternalCache::OpenStore() {
  if (!io_) {
    auto io = Adopt(qo::util::file::CreateFileIO(fileName_, /*readOnly=*/false));
    io->Open(qo::util::file::OpenMode::Create);
    // Set only after Open has succeeded. If Open fails, the next call starts afresh; if a later
    // step fails, the next call reuses the file that is already open.
    io_ = std::move(io);
  }
  file_ = Adopt(CreateBinaryFileOnIO(io_.Get(), ByteOrder::AsStored, /*readOnly=*/false));
  file_->SetGrowFactor(kGrowFactor, /*adaptive=*/false);
}

bool ExternalCache::IsTypeSupported(HostDataType type) {
  const FileDataType fileType = HostToFileDataType(type);
  return GetFile().IsDataTypeSupported(fileType);
}

ExternalCache::IChannel* ExternalCache::CreateChannel(const TypedValues& values) {
  const FileDataType type = HostToFileDataType(values.GetType());
  // Returns before GetFile, so values without a storable type do not cause the file to be made.
  if (type == FileDataType::Undetermined) return nullptr;
  return UsingStore([&] {
    return GetFile().CreateChannel(type, CountOf(values), values.GetData(), ByteOrder::Default);
  });
}

void ExternalCache::WriteValues(const ValueBlock& block, IChannel& channel) {
  const TypedValues& values = block.Values();
  const auto start = static_cast<uint64_t>(block.GetStartIndex());
  const uint64_t size = channel.GetSize();
  // A start equal to the size appends. With 10 values in the channel, 5 values from start 8
  // overwrite two and add three, which makes 13.
  if (start > size) throw ToIntMsgVu(kSkipsTooMany) << u"More to skip than exists!";
  if (CountOf(values) == 0) return;
  const FileDataType type = channel.GetDescriptor()->dataType;
  if (values.GetType() != FileToHostDataType(type)) throw cErrCodeVu::TypeMismatch;

  // If the write throws, this cuts the channel back to its old size, 10 in that example. Rows that
  // were already overwritten are not restored.
  ScopeGuard shrinkBack([&] { channel.Resize(size); });
  UsingStore([&] { channel.Write(type, start, CountOf(values), values.GetData()); });
  shrinkBack.Dismiss();
}
