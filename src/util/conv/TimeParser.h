#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "util/conv/TimePattern.h"
#include "util/conv/TimeRecord.h"

namespace qo::util::conv {

// Reads times in one pattern: cuts a text into one piece for each run, then converts the pieces.
class TimeParser {
 public:
  explicit TimeParser(TimePattern pattern);

  const TimePattern& Pattern() const noexcept { return pattern_; }

  TimeRecord Parse(std::u16string_view text) noexcept;
  // As Parse, or nothing if the text holds no number for any field of the pattern.
  std::optional<TimeRecord> ParseAnyField(std::u16string_view text) noexcept;

 private:
  TimePattern pattern_;
  // Of a text in which every field is written in full, if the pattern is one that lets such a
  // text be cut by widths as well as at separators; else 0.
  size_t fullWidth_;
  std::vector<std::u16string_view> room_;  // for the pieces, so that parsing allocates nothing
};

}  // namespace qo::util::conv
