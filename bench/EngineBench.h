#pragma once

#include "RatioTable.h"
#include "SampleFiles.h"

namespace bench {

// Reading and writing through the CSV engine itself, each job from the opening of its file on.
void AddEngineJobs(RatioTable& table, const SampleFiles& files);

}  // namespace bench
