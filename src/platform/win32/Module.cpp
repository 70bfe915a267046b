/*
 * Loads, searches and frees DLLs through the Windows loader, passing its module handles around as
 * opaque ones.
 */
#include "platform/Module.h"

#include "platform/win32/Win32.h"

namespace platform {

std::u16string ModuleFileName(const std::u16string& name) { return name + u".dll"; }

ModuleHandle LoadModule(const char16_t* path) { return LoadLibraryW(Native(path)); }

void UnloadModule(ModuleHandle module) noexcept { FreeLibrary(static_cast<HMODULE>(module)); }

void* FindSymbol(ModuleHandle module, const char* name) noexcept {
  // So the result of a failed LoadModule can be passed on unchecked.
  if (!module) return nullptr;
  return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(module), name));
}

}  // namespace platform
