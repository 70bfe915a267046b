#pragma once

#include "common/CoTaskVector.h"
#include "qo/kbl/StringBase.h"

// Searches one directory by wildcard.
class FileFinder {
 public:
  // The entries that match the last component of `pattern` ('*' and '?'), directories included,
  // each preceded by the pattern's directory. Empty if the directory cannot be searched.
  CoTaskVector<qo::kbl::String> FindFiles(const qo::kbl::String& pattern) const;
};
