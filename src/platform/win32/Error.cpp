/*
 * Takes error codes and their texts from Windows. The values of Error are the system's codes, so a
 * cast suffices in both directions.
 */
#include "platform/Error.h"

#include <memory>

#include "platform/win32/Win32.h"

namespace platform {
namespace {

struct LocalMemoryDeleter {
  void operator()(void* block) const { LocalFree(block); }
};

// `format` is FormatMessageA or FormatMessageW.
template <typename Text, typename Char, typename Format>
Text SystemText(Format format, Error error, DWORD language) {
  constexpr DWORD kFlags =
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
  Char* text = nullptr;
  // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system stores the address of a new block in `text`,
  // hence the cast of its address. On failure `text` stays null and the length is 0, which gives
  // an empty text.
  const DWORD length = format(kFlags, nullptr, static_cast<DWORD>(error), language,
                              reinterpret_cast<Char*>(&text), 0, nullptr);
  // The block must be released with LocalFree, also when copying it throws.
  const std::unique_ptr<Char, LocalMemoryDeleter> owner(text);
  return Text(text, text + length);
}

}  // namespace

Error LastError() noexcept { return static_cast<Error>(GetLastError()); }

std::u16string ErrorText(Error error) {
  return SystemText<std::u16string, wchar_t>(FormatMessageW, error, LANG_USER_DEFAULT);
}

std::string AnsiErrorText(Error error) {
  return SystemText<std::string, char>(FormatMessageA, error, 0);
}

}  // namespace platform
