#pragma once

#include <string>
#include <string_view>
#include <vector>

// What a command-line program needs to handle text of any script.
namespace platform {

// The arguments after the program's name. Takes those of main.
std::vector<std::u16string> ProgramArguments(int argc, char** argv);

// The folder of the running program's file, ending in a separator; empty if the system cannot tell.
std::u16string ProgramFolder();

enum class Stream { Output, Errors };

// Writes UTF-8, or whatever a console needs to show the text. False if it cannot.
[[nodiscard]] bool Print(Stream stream, std::u16string_view text);

}  // namespace platform
