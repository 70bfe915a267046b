#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/Error.h"

namespace platform {

// An open file and its position. Destruction closes it.
class File {
 public:
  virtual ~File() = default;

  // Fewer bytes than asked for are read only at the end of the file.
  [[nodiscard]] virtual Error Read(void* buffer, uint32_t size, uint32_t& read) noexcept = 0;
  // A write that fails may leave some of its bytes in the file.
  [[nodiscard]] virtual Error Write(const void* data, uint32_t size,
                                    uint32_t& written) noexcept = 0;
  // The position may lie beyond the end.
  [[nodiscard]] virtual Error Seek(uint64_t position) noexcept = 0;
  [[nodiscard]] virtual Error GetSize(uint64_t& size) noexcept = 0;
  // Makes the file end at the current position.
  [[nodiscard]] virtual Error SetEnd() noexcept = 0;
  // Returns once everything written is on the disk.
  [[nodiscard]] virtual Error Flush() noexcept = 0;
  // The file is closed whatever the result; nothing but its destruction may follow.
  [[nodiscard]] virtual Error Close() noexcept = 0;
};

// A reader admits other readers; a writer admits nobody, in this process or another.
enum class OpenMode {
  Read,
  WriteExisting,
  WriteExistingOrNew,
  WriteEmptied,  // creates the file or, once it is ours alone, empties it
};

// The resources of the operating system that can run out or fail: task memory and files.
class System {
 public:
  // Task memory is the heap that all modules of a process share: any of them can free a block.
  // Null means that there is no memory; a block to be reallocated then stays as it was.
  virtual void* Allocate(size_t size) noexcept = 0;
  virtual void* Reallocate(void* block, size_t size) noexcept = 0;
  virtual void Free(void* block) noexcept = 0;

  [[nodiscard]] virtual Error Open(const char16_t* path, OpenMode mode,
                                   std::unique_ptr<File>& file) = 0;
  [[nodiscard]] virtual Error Remove(const char16_t* path) noexcept = 0;
  // Gives the closed file `from` the name `to` in one step, replacing a file of that name.
  [[nodiscard]] virtual Error Rename(const char16_t* from, const char16_t* to) noexcept = 0;

  // The user's folder for temporary files, ending in a separator.
  [[nodiscard]] virtual Error GetTemporaryFolder(std::u16string& folder) = 0;
  // Creates an empty file of a new name that begins with `prefix` (three characters at most).
  [[nodiscard]] virtual Error CreateUniqueFile(const char16_t* folder, const char16_t* prefix,
                                               std::u16string& path) = 0;

 protected:
  ~System() = default;
};

// The operating system itself. Usable during static initialisation and destruction.
System& NativeSystem() noexcept;

// What the library runs on. In the library this is always NativeSystem(); test programs link a
// definition of their own, which puts a system that can fail in between.
System& GetSystem() noexcept;

}  // namespace platform
