#pragma once

#include "RatioTable.h"

namespace bench {

// Lookups in parameter strings, by the reader that the library is built from: the host hands the
// string over once, and the library looks up each setting in it.
void AddParameterJobs(RatioTable& table);

}  // namespace bench
