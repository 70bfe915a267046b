#pragma once

#include <string>

#include "util/conv/TimePattern.h"
#include "util/conv/TimeRecord.h"

namespace qo::util::conv {

// Replaces `out` by the text of a time. Allocates only if `out` has to grow.
void PrintTime(const TimePattern& pattern, const TimeRecord& time, std::u16string& out);

}  // namespace qo::util::conv
