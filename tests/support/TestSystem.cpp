// The system that test programs run on: the real one, with a Fault in between.

#include <utility>

#include "platform/System.h"
#include "support/Fault.h"
#include "support/TempFolder.h"

namespace test {
namespace {

using platform::Error;

constexpr Error kInjected = Error::DeviceFailure;

// Passes calls on to a native file unless a waiting fault strikes. Open must have succeeded before
// any other call, because file_ is null until then.
class TestFile final : public platform::File {
 public:
  Error Open(const char16_t* path, platform::OpenMode mode) {
    return Fault::Strikes(Request::Open) ? kInjected
                                         : platform::NativeSystem().Open(path, mode, file_);
  }

  Error Read(void* buffer, uint32_t size, uint32_t& read) noexcept override {
    // Cleared first, so that an injected failure reports no bytes as read.
    read = 0;
    return Fault::Strikes(Request::Read) ? kInjected : file_->Read(buffer, size, read);
  }

  Error Write(const void* data, uint32_t size, uint32_t& written) noexcept override {
    // Strikes uses up grants and strikes, so it is asked once and the answer is kept. A failing
    // write of 7 bytes still passes 3 to the native file, and written tells what became of those.
    const bool fails = Fault::Strikes(Request::Write);
    const Error error = file_->Write(data, fails ? size / 2 : size, written);
    return fails ? Error::DiskFull : error;
  }

  Error Seek(uint64_t position) noexcept override {
    return Fault::Strikes(Request::Seek) ? kInjected : file_->Seek(position);
  }

  Error GetSize(uint64_t& size) noexcept override {
    return Fault::Strikes(Request::GetSize) ? kInjected : file_->GetSize(size);
  }

  Error SetEnd() noexcept override {
    return Fault::Strikes(Request::SetEnd) ? kInjected : file_->SetEnd();
  }

  Error Flush() noexcept override {
    return Fault::Strikes(Request::Flush) ? kInjected : file_->Flush();
  }

  Error Close() noexcept override {
    // The native file is closed whether or not the fault strikes. An injected failure changes only
    // the answer and leaves no file open behind the caller's back.
    const Error error = file_->Close();
    return Fault::Strikes(Request::Close) ? kInjected : error;
  }

 private:
  std::unique_ptr<platform::File> file_;
};

class TestSystem final : public platform::System {
 public:
  void* Allocate(size_t size) noexcept override {
    return Fault::Strikes(Request::Allocation) ? nullptr : Native().Allocate(size);
  }

  void* Reallocate(void* block, size_t size) noexcept override {
    // On a strike the native function is not called, so the old block stays valid and still
    // belongs to the caller, as with realloc.
    return Fault::Strikes(Request::Allocation) ? nullptr : Native().Reallocate(block, size);
  }

  void Free(void* block) noexcept override { Native().Free(block); }

  Error Open(const char16_t* path, platform::OpenMode mode,
             std::unique_ptr<platform::File>& file) override {
    // This allocation goes through operator new and can itself be struck, in which case bad_alloc
    // leaves the function. The caller's pointer is set only after a successful opening.
    auto opened = std::make_unique<TestFile>();
    const Error error = opened->Open(path, mode);
    if (error == Error::None) file = std::move(opened);
    return error;
  }

  Error Remove(const char16_t* path) noexcept override {
    return Fault::Strikes(Request::Remove) ? kInjected : Native().Remove(path);
  }

  Error Rename(const char16_t* from, const char16_t* to) noexcept override {
    return Fault::Strikes(Request::Rename) ? kInjected : Native().Rename(from, to);
  }

  Error GetTemporaryFolder(std::u16string& folder) override {
    if (Fault::Strikes(Request::TemporaryFolder)) return kInjected;
    // Without a living TempFolder the native folder is used. Otherwise an empty name gives the
    // path of the folder itself, with its separator.
    if (!TempFolder::Current()) return Native().GetTemporaryFolder(folder);
    folder = TempFolder::Current()->Path(u"").View();
    return Error::None;
  }

  Error CreateUniqueFile(const char16_t* folder, const char16_t* prefix,
                         std::u16string& path) override {
    return Fault::Strikes(Request::UniqueFile) ? kInjected
                                               : Native().CreateUniqueFile(folder, prefix, path);
  }

 private:
  static platform::System& Native() noexcept { return platform::NativeSystem(); }
};

// Constant initialisation makes the object ready before any dynamic initialiser runs that might
// already ask for memory.
constinit TestSystem testSystem;

}  // namespace
}  // namespace test

platform::System& platform::GetSystem() noexcept { return test::testSystem; }
