#pragma once

#include <cstdint>
#include <string>

#include "samplehost/Channel.h"

namespace rvlhost {

// A number with all the digits that tell it from its neighbours, a time as
// "2024-05-17 06:30:00.25", a text as it is, and nothing for a cell without a value.
std::u16string CellText(const samplehost::Slice& slice, uint32_t index);

}  // namespace rvlhost
