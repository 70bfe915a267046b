#pragma once

#include "RatioTable.h"
#include "SampleFiles.h"
#include "samplehost/Plugin.h"

namespace bench {

// The work of a host, through the loaded library. The table must not outlive the plug-in.
void AddLibraryJobs(RatioTable& table, const samplehost::Plugin& plugin, const SampleFiles& files);

}  // namespace bench
