/*
 * Leaves conversion to Windows, which takes the values of CodePage as its own code page numbers. A
 * capacity of zero makes the system return the needed length and write nothing.
 */
#include "platform/CodePage.h"

#include "platform/win32/Win32.h"

namespace platform {

Conversion Narrow(CodePage codePage, std::u16string_view text, char* out,
                  int32_t capacity) noexcept {
  // The size is passed explicitly, so the text needs no terminator and the length returned
  // includes none.
  const int length =
      WideCharToMultiByte(static_cast<UINT>(codePage), 0, Native(text.data()),
                          static_cast<int>(text.size()), out, capacity, nullptr, nullptr);
  // The system reports failure by a length of zero.
  return {ErrorUnless(length != 0), length};
}

Conversion Widen(CodePage codePage, std::string_view text, char16_t* out,
                 int32_t capacity) noexcept {
  const int length = MultiByteToWideChar(static_cast<UINT>(codePage), 0, text.data(),
                                         static_cast<int>(text.size()), Native(out), capacity);
  return {ErrorUnless(length != 0), length};
}

bool IsLeadByte(CodePage codePage, char byte) noexcept {
  return IsDBCSLeadByteEx(static_cast<UINT>(codePage), static_cast<BYTE>(byte));
}

}  // namespace platform
