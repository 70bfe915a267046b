/*
 * Names the CoTaskVector of UTF-16 characters and fills one from a string.
 */
#pragma once

#include "common/CoTaskVector.h"
#include "qo/kbl/StringBase.h"

namespace qo::util::file {

using CharVector = CoTaskVector<char16_t>;

inline CharVector MakeCharVector(const kbl::String& text) { return CharVector(text.View()); }

}  // namespace qo::util::file
