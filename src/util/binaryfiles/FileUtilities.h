#pragma once

#include <cstdint>

#include "qo/kbl/StringBase.h"
#include "util/binaryfiles/IFileIO.h"

namespace qo::util::file {

// The bytes with which a file in UTF-16LE begins.
inline constexpr uint8_t kUnicodeBom[] = {0xFF, 0xFE};

// False for a file that does not exist.
bool IsFileReadOnly(const kbl::String& path);

// Whether A was last written before B, in steps of about seven minutes. A missing A is older, and
// otherwise nothing is older than a missing B.
bool IsFileOlder(const kbl::String& pathA, const kbl::String& pathB);

uint64_t GetFileSizeOfPath(const kbl::String& path);

// Whether the file begins with kUnicodeBom. Moves the position.
bool HasUnicodeBom(IFileIO* file);
// The same, but false instead of a failure if the first bytes cannot be read.
bool IsUnicode(IFileIO* file);
bool IsUnicodeFile(const kbl::String& path);
void WriteUnicodeBom(IFileIO* file);

// Deletes a file that nobody else knows of, and that would be left behind otherwise: if the first
// attempt fails, a second follows, whose failure throws.
void DeleteScratchFile(IFileIO& file);

// Deletes "run", "run.csv" and "run.1.bin" for the path "run.csv". Failures are ignored.
void DeleteFilesWithBaseName(const kbl::String& path);

// The system's text for a Win32 error number, without a line end; empty if it has none.
kbl::String FormatSystemError(uint32_t code);

}  // namespace qo::util::file
