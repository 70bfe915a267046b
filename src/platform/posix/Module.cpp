/*
 * Loads shared libraries and finds their symbols through the dynamic linker.
 */
#include "platform/Module.h"

#include <dlfcn.h>

#include "platform/posix/Path.h"

namespace platform {

std::u16string ModuleFileName(const std::u16string& name) { return u"lib" + name + u".so"; }

ModuleHandle LoadModule(const char16_t* path) {
  // RTLD_NOW makes an unresolved symbol fail the load here instead of a later call; RTLD_LOCAL
  // keeps the module's symbols from serving other libraries.
  return dlopen(NativePath(path).CStr(), RTLD_NOW | RTLD_LOCAL);
}

void UnloadModule(ModuleHandle module) noexcept { dlclose(module); }

void* FindSymbol(ModuleHandle module, const char* name) noexcept {
  return module ? dlsym(module, name) : nullptr;
}

}  // namespace platform
