#pragma once

#include "RatioTable.h"
#include "SampleFiles.h"

// The plain loops that a user would write without this library.
namespace bench {

inline constexpr const char* kPlainColumn = "getline, find, strtod: one column";
inline constexpr const char* kPlainAllColumns = "getline, find, strtod: all columns";
inline constexpr const char* kPlainCount = "read, memchr";
inline constexpr const char* kPlainWrite = "fprintf";

void AddYardsticks(RatioTable& table, const SampleFiles& files);

}  // namespace bench
