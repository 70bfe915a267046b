/*
 * Implements file and memory services on Win32. Win32System opens files as Win32File objects, each
 * of which owns one handle from Open until Close or its destructor. Failures travel as Error
 * values, taken from the thread's last error right after the failing call. One object, handed out
 * by NativeSystem, serves all callers.
 */
#include "platform/System.h"

#include <windows.h>

#include <objbase.h>

#include <utility>

#include "platform/win32/Win32.h"

namespace platform {
namespace {

DWORD DispositionOf(OpenMode mode) {
  switch (mode) {
    case OpenMode::WriteExistingOrNew: return OPEN_ALWAYS;
    case OpenMode::WriteEmptied: return CREATE_ALWAYS;
    default: return OPEN_EXISTING;
  }
}

// All ones, the failure value of the calls that return half a position, is also a valid half.
Error ErrorOfHalf(DWORD low) { return ErrorUnless(low != MAXDWORD); }

class Win32File final : public File {
 public:
  Win32File() = default;
  Win32File(const Win32File&) = delete;
  Win32File& operator=(const Win32File&) = delete;
  ~Win32File() override {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }

  // Call this once per object, as handle_ is overwritten without being closed. A writer shares the
  // file with nobody; a reader lets others read but not write.
  Error Open(const char16_t* path, OpenMode mode) noexcept {
    const bool writes = mode != OpenMode::Read;
    handle_ = CreateFileW(Native(path), writes ? GENERIC_READ | GENERIC_WRITE : GENERIC_READ,
                          writes ? 0 : FILE_SHARE_READ, nullptr, DispositionOf(mode),
                          FILE_ATTRIBUTE_NORMAL, nullptr);
    // OPEN_ALWAYS and CREATE_ALWAYS may set a last error even when they succeed, so the handle
    // decides.
    return ErrorUnless(handle_ != INVALID_HANDLE_VALUE);
  }

  Error Read(void* buffer, uint32_t size, uint32_t& read) noexcept override {
    DWORD moved = 0;
    const Error error = ErrorUnless(ReadFile(handle_, buffer, size, &moved, nullptr));
    read = moved;
    return error;
  }

  Error Write(const void* data, uint32_t size, uint32_t& written) noexcept override {
    DWORD moved = 0;
    const Error error = ErrorUnless(WriteFile(handle_, data, size, &moved, nullptr));
    written = moved;
    return error;
  }

  Error Seek(uint64_t position) noexcept override {
    // With the high half given, Windows reads the low half as unsigned, so its cast to LONG loses
    // nothing.
    auto high = static_cast<LONG>(position >> 32);
    // Position 0x1FFFFFFFF has a low half of all ones, just as a failure has. The last error then
    // decides, and a stale one would look like a failure.
    SetLastError(NO_ERROR);
    return ErrorOfHalf(SetFilePointer(handle_, static_cast<LONG>(position), &high, FILE_BEGIN));
  }

  Error GetSize(uint64_t& size) noexcept override {
    DWORD high = 0;
    SetLastError(NO_ERROR);
    const DWORD low = GetFileSize(handle_, &high);
    size = Join(high, low);
    return ErrorOfHalf(low);
  }

  Error SetEnd() noexcept override { return ErrorUnless(SetEndOfFile(handle_)); }
  Error Flush() noexcept override { return ErrorUnless(FlushFileBuffers(handle_)); }

  Error Close() noexcept override {
    // The member is reset first, so the destructor does not close the handle again, even if this
    // call fails.
    return ErrorUnless(CloseHandle(std::exchange(handle_, INVALID_HANDLE_VALUE)));
  }

 private:
  HANDLE handle_ = INVALID_HANDLE_VALUE;
};

class Win32System final : public System {
 public:
  void* Allocate(size_t size) noexcept override { return CoTaskMemAlloc(size); }
  // Size 0 frees a non-null block and returns null; if memory runs out, the old block stays valid.
  void* Reallocate(void* block, size_t size) noexcept override {
    return CoTaskMemRealloc(block, size);
  }
  void Free(void* block) noexcept override { CoTaskMemFree(block); }

  Error Open(const char16_t* path, OpenMode mode, std::unique_ptr<File>& file) override {
    auto opened = std::make_unique<Win32File>();
    const Error error = opened->Open(path, mode);
    if (error == Error::None) file = std::move(opened);
    return error;
  }

  Error Remove(const char16_t* path) noexcept override {
    return ErrorUnless(DeleteFileW(Native(path)));
  }

  Error Rename(const char16_t* from, const char16_t* to) noexcept override {
    return ErrorUnless(
        MoveFileExW(Native(from), Native(to), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
  }

  Error GetTemporaryFolder(std::u16string& folder) override {
    char16_t buffer[MAX_PATH];
    const DWORD length = GetTempPathW(MAX_PATH, Native(buffer));
    if (length == 0) return LastError();
    // If the buffer is too small, the result is the size needed, not the length written.
    if (length >= MAX_PATH) return Error::NameTooLong;
    folder.assign(buffer, length);
    return Error::None;
  }

  Error CreateUniqueFile(const char16_t* folder, const char16_t* prefix,
                         std::u16string& path) override {
    // Room for the name is there before the file exists: no allocation can fail and orphan it.
    std::u16string name(MAX_PATH, u'\0');
    // The 0 makes Windows choose a free name and create the file.
    if (!GetTempFileNameW(Native(folder), Native(prefix), 0, Native(name.data()))) {
      return LastError();
    }
    name.resize(name.find(u'\0'));
    path = std::move(name);
    return Error::None;
  }
};

// Constant initialisation makes it usable from the static initialisers of other files.
constinit Win32System nativeSystem;

}  // namespace

System& NativeSystem() noexcept { return nativeSystem; }

}  // namespace platform
