/*
 * Brings a program's arguments and folder into UTF-16 and writes its text out as UTF-8.
 */
#include "platform/Program.h"

#include <unistd.h>

#include <cstdio>

#include "platform/posix/Path.h"

namespace platform {

std::vector<std::u16string> ProgramArguments(int argc, char** argv) {
  std::vector<std::u16string> arguments;
  for (int i = 1; i < argc; ++i) arguments.push_back(FromNativePath(argv[i]));
  return arguments;
}

std::u16string ProgramFolder() {
  char bytes[PATH_MAX];
  const ssize_t length = readlink("/proc/self/exe", bytes, sizeof bytes);
  // readlink adds no terminator, so its length bounds the text. On failure the view is empty,
  // rfind finds nothing, and npos + 1 = 0 yields an empty folder.
  const std::string_view path(bytes, length > 0 ? static_cast<size_t>(length) : 0);
  return FromNativePath(path.substr(0, path.rfind('/') + 1));
}

bool Print(Stream stream, std::u16string_view text) {
  std::FILE* const file = stream == Stream::Output ? stdout : stderr;
  const std::string bytes = ToNativeText(text);
  // Without the flush, an error could stay hidden in the buffer after this returned true.
  return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() && std::fflush(file) == 0;
}

}  // namespace platform
