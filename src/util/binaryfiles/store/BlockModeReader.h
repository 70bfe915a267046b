#pragma once

#include <cstdint>

#include "util/binaryfiles/IFileIO.h"
#include "util/binaryfiles/store/ChannelDescriptor.h"

namespace qo::util::file::bin {

// Gathers `count` values of an interleaved layout into `buffer`, as they are stored. Reads nothing
// beyond the last of them, where the file may end. A layout whose blocks are empty or longer than
// its stride throws tStatus::BadRange.
void ReadBlockModeValues(const ChannelDescriptor& descriptor, IFileIO* file, uint64_t start,
                         uint64_t count, void* buffer);

}  // namespace qo::util::file::bin
