/*
 * Provides files on top of descriptors, task memory from the C heap, and operations on paths.
 * PosixSystem::Open hands out a PosixFile only after it has been opened, checked and locked; the
 * lock lasts until the descriptor is closed. Failures travel through errno, so ErrorOf or
 * LastError has to read it before another system call is made.
 */
#include "platform/System.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/posix/Path.h"

namespace platform {
namespace {

static_assert(sizeof(off_t) == sizeof(uint64_t), "files may exceed 4 GiB");

// Repeats a system call for as long as signals interrupt it.
template <typename Call>
auto Uninterrupted(Call call) {
  for (;;) {
    const auto result = call();
    if (result != -1 || errno != EINTR) return result;
  }
}

// Takes the result of the call made just before, as errno holds the reason only until the next
// one.
Error ErrorOf(int64_t result) { return result == -1 ? LastError() : Error::None; }

// Continues a read or write until all of it is done, it fails, or it makes no more progress.
template <typename Step>
Error Transfer(uint32_t size, uint32_t& done, Step step) {
  // `step` sees `done` by reference and goes on from there. If 100 bytes are asked for and the
  // calls give 60 and then 0, the result is 60 without an error; after a failure `done` still
  // tells how much was moved.
  for (done = 0; done < size;) {
    const ssize_t moved = Uninterrupted(step);
    if (moved <= 0) return ErrorOf(moved);
    done += static_cast<uint32_t>(moved);
  }
  return Error::None;
}

class PosixFile final : public File {
 public:
  PosixFile() = default;
  PosixFile(const PosixFile&) = delete;
  PosixFile& operator=(const PosixFile&) = delete;
  ~PosixFile() override {
    if (descriptor_ != -1) close(descriptor_);
  }

  Error Open(const char* path, OpenMode mode) noexcept {
    const bool writes = mode != OpenMode::Read;
    const bool creates = writes && mode != OpenMode::WriteExisting;
    // O_TRUNC is left out because it would empty a file before the lock shows whether somebody
    // else is using it.
    const int flags = O_CLOEXEC | (writes ? O_RDWR : O_RDONLY) | (creates ? O_CREAT : 0);
    descriptor_ = Uninterrupted([&] { return open(path, flags, 0666); });

    struct stat status;
    if (descriptor_ == -1 || fstat(descriptor_, &status) == -1) return LastError();
    // Opening a directory for reading succeeds, so it has to be refused here. The destructor
    // closes the descriptor on this and the other early returns.
    if (S_ISDIR(status.st_mode)) return Error::AccessDenied;

    // Unlike a record lock, flock also holds against other descriptors of this process.
    if (flock(descriptor_, LOCK_NB | (writes ? LOCK_EX : LOCK_SH)) == -1) return LastError();
    // A fresh descriptor stands at position 0, so making the file end there empties it.
    return mode == OpenMode::WriteEmptied ? SetEnd() : Error::None;
  }

  Error Read(void* buffer, uint32_t size, uint32_t& read) noexcept override {
    return Transfer(size, read, [&] {
      return ::read(descriptor_, static_cast<char*>(buffer) + read, size - read);
    });
  }

  Error Write(const void* data, uint32_t size, uint32_t& written) noexcept override {
    return Transfer(size, written, [&] {
      return write(descriptor_, static_cast<const char*>(data) + written, size - written);
    });
  }

  Error Seek(uint64_t position) noexcept override {
    // A position of 2^63 or more turns negative here, which lseek refuses as an invalid argument.
    return ErrorOf(lseek(descriptor_, static_cast<off_t>(position), SEEK_SET));
  }

  Error GetSize(uint64_t& size) noexcept override {
    struct stat status;
    if (fstat(descriptor_, &status) == -1) return LastError();
    size = static_cast<uint64_t>(status.st_size);
    return Error::None;
  }

  Error SetEnd() noexcept override {
    // Moving by 0 from the current place only reports the position. If that lies beyond the end,
    // ftruncate extends the file with zeros.
    const off_t position = lseek(descriptor_, 0, SEEK_CUR);
    if (position == -1) return LastError();
    return ErrorOf(Uninterrupted([&] { return ftruncate(descriptor_, position); }));
  }

  Error Flush() noexcept override {
    return ErrorOf(Uninterrupted([&] { return fsync(descriptor_); }));
  }

  // The descriptor is forgotten before the result is known, so the destructor cannot close it
  // again. Even an interrupted close is not repeated: Linux has released the number by then, and
  // another file may have received it.
  Error Close() noexcept override { return ErrorOf(close(std::exchange(descriptor_, -1))); }

 private:
  int descriptor_ = -1;
};

class PosixSystem final : public System {
 public:
  void* Allocate(size_t size) noexcept override { return std::malloc(size); }
  void* Reallocate(void* block, size_t size) noexcept override { return std::realloc(block, size); }
  void Free(void* block) noexcept override { std::free(block); }

  Error Open(const char16_t* path, OpenMode mode, std::unique_ptr<File>& file) override {
    auto opened = std::make_unique<PosixFile>();
    const Error error = opened->Open(NativePath(path).CStr(), mode);
    // On failure `file` keeps what it held, and the half-opened object is destroyed on return.
    if (error == Error::None) file = std::move(opened);
    return error;
  }

  Error Remove(const char16_t* path) noexcept override {
    return ErrorOf(unlink(NativePath(path).CStr()));
  }

  Error Rename(const char16_t* from, const char16_t* to) noexcept override {
    return ErrorOf(std::rename(NativePath(from).CStr(), NativePath(to).CStr()));
  }

  Error GetTemporaryFolder(std::u16string& folder) override {
    const char* configured = std::getenv("TMPDIR");
    // An empty TMPDIR counts as unset; otherwise the folder would become the root.
    folder = FromNativePath(configured && *configured ? configured : "/tmp");
    if (!folder.ends_with(u'/')) folder += u'/';
    return Error::None;
  }

  Error CreateUniqueFile(const char16_t* folder, const char16_t* prefix,
                         std::u16string& path) override {
    // The name is complete before the file exists: no allocation can fail and orphan it.
    constexpr std::u16string_view kPlaceholder = u"XXXXXX";
    std::u16string name = std::u16string(folder).append(prefix).append(kPlaceholder);
    // This has to be a writable copy, since mkostemp puts the chosen letters in place of the X's.
    NativePath native(name);

    const int descriptor = mkostemp(native.CStr(), O_CLOEXEC);  // exclusive, for the owner only
    if (descriptor == -1) return LastError();
    close(descriptor);

    const char* end = native.CStr() + native.Length();
    // The six chosen characters are ASCII, so each byte becomes one unit. They are counted from
    // the end because the text before them may differ in length: "é" is one unit but two bytes.
    std::copy_backward(end - kPlaceholder.size(), end, name.end());
    path = std::move(name);
    return Error::None;
  }
};

// constinit makes the object ready before any static constructor runs. It has no state and a
// trivial destructor, so it also serves static objects that are destroyed late.
constinit PosixSystem nativeSystem;

}  // namespace

System& NativeSystem() noexcept { return nativeSystem; }

}  // namespace platform
