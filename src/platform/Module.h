#pragma once

#include <string>

namespace platform {

// The system's handle of a loaded program or shared library.
using ModuleHandle = void*;

// What the system calls the file of a shared library: "libname.so" or "name.dll".
std::u16string ModuleFileName(const std::u16string& name);

// Null if the library cannot be loaded.
ModuleHandle LoadModule(const char16_t* path);
void UnloadModule(ModuleHandle module) noexcept;

// The address of something the module exports; null if it exports no such name or is null itself.
void* FindSymbol(ModuleHandle module, const char* name) noexcept;

}  // namespace platform
