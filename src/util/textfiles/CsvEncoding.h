#pragma once

#include <cstdint>

namespace qo::util::file {

// How the characters of a CSV file are stored.
enum class CsvEncoding : uint32_t {
  Utf16 = 1,      // little endian; each code unit counts as a character
  Ansi = 2,       // one byte: read in the system ANSI code page, written in code page 1252
  MultiByte = 3,  // one or two bytes in the system ANSI code page
};

}  // namespace qo::util::file
