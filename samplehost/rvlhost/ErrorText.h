#pragma once

#include <string>

namespace rvlhost {

// For the exception that is being handled: its code, the code's meaning and its text.
std::u16string CurrentErrorText();

}  // namespace rvlhost
