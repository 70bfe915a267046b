#include "platform/System.h"

// Alone in its file, so that the linker leaves it out of a program that brings its own.
platform::System& platform::GetSystem() noexcept { return NativeSystem(); }
