#pragma once

#include <string_view>

#include "fuzz/Input.h"
#include "fuzz/Table.h"

// Where the library promises more than an orderly end. In doubt, these say no.
namespace fuzz {

// Whether every row of the file is one line. Rows are counted without regard to quotes and trim
// characters, but fields are not: one that swallows a line end shifts the rest of its column.
bool HasOneLinePerRow(const Input& input, std::string_view file);

// Whether rows that are appended to `table` leave those before them, and their number, alone.
bool CanBeContinued(const Input& input, const Table& table);

// Whether a new plug-in object, which knows only the settings, finds the layout of `table` again
// once rows were appended. `configuration` holds the bytes of the first one's configuration file.
bool KeepsItsLayout(const Input& input, const Table& table, std::string_view configuration);

// Whether `read` is what may become of `written` on its way through the file.
bool MayBecome(const Input& input, const Cell& written, const Cell& read);

}  // namespace fuzz
