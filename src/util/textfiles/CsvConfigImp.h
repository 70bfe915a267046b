#pragma once

#include <string>

#include "util/binaryfiles/Exception.h"
#include "util/conv/INumericFormat.h"
#include "util/conv/ITimeFormat.h"
#include "util/textfiles/CharacterSet.h"
#include "util/textfiles/CsvEncoding.h"

namespace qo::util::file {

// The dialect of one CSV file, shared by its reader and that reader's writers.
struct CsvConfigImp {
  conv::ITimeFormat& RequireTimeFormat() const {
    if (!timeFormat) throw Exception(tStatus::BadFormatter, u"No time format set!");
    return *timeFormat;
  }

  CharacterSet delimiters;
  CharacterSet lineEndChars;
  CharacterSet stringSigns;
  CharacterSet trimChars;
  CharacterSet commentChars;
  conv::TimeFormatPtr timeFormat;  // null until set
  conv::NumericFormatPtr numericFormat;
  CsvEncoding encoding = CsvEncoding::Ansi;  // for writing
  std::u16string noValue;                    // in lower case; empty if there is no marker
};

}  // namespace qo::util::file
