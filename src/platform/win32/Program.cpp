/*
 * Gives the program its arguments and folder as UTF-16 and prints UTF-16 text to a standard
 * stream. Print writes to a console directly, and to a file or pipe as UTF-8 through ToUtf8.
 */
#include "platform/Program.h"

#include <memory>

#include "platform/win32/Win32.h"
// After windows.h, which it needs.
#include <shellapi.h>

namespace platform {
namespace {

constexpr DWORD kLongestPath = 32768;

std::string ToUtf8(std::u16string_view text) {
  // One UTF-16 unit needs at most 3 bytes, and a surrogate pair 4 for its 2 units, so the text
  // fits.
  std::string bytes(3 * text.size(), '\0');
  const int length =
      WideCharToMultiByte(CP_UTF8, 0, Native(text.data()), static_cast<int>(text.size()),
                          bytes.data(), static_cast<int>(bytes.size()), nullptr, nullptr);
  // An empty text makes the call return 0, which leaves an empty string.
  bytes.resize(static_cast<size_t>(length));
  return bytes;
}

}  // namespace

// The arguments of main have lost every character that the ANSI code page lacks.
std::vector<std::u16string> ProgramArguments(int, char**) {
  int count = 0;
  const std::unique_ptr<wchar_t*[], decltype(&LocalFree)> words(
      CommandLineToArgvW(GetCommandLineW(), &count), LocalFree);
  std::vector<std::u16string> arguments;
  // Word 0 names the program.
  for (int i = 1; i < count; ++i) {
    arguments.emplace_back(reinterpret_cast<const char16_t*>(words.get()[i]));
  }
  return arguments;
}

std::u16string ProgramFolder() {
  std::u16string path(kLongestPath, u'\0');
  path.resize(GetModuleFileNameW(nullptr, Native(path.data()), kLongestPath));
  // Keeps the trailing backslash; without one, npos + 1 is 0 and the result is empty.
  return path.substr(0, path.rfind(u'\\') + 1);
}

bool Print(Stream stream, std::u16string_view text) {
  const HANDLE file = GetStdHandle(stream == Stream::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
  DWORD written = 0;
  // This fails for a redirected stream, which then gets bytes below.
  if (DWORD mode = 0; GetConsoleMode(file, &mode)) {
    return WriteConsoleW(file, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
  }
  const std::string bytes = ToUtf8(text);
  return WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
         written == bytes.size();
}

}  // namespace platform
