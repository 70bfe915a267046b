#pragma once

#include <string>
#include <vector>

namespace rvlhost {

enum class Alignment { Left, Right };

struct Column {
  Alignment alignment;
  std::vector<std::u16string> cells;  // the heading first
};

// Lines of aligned text. Short columns end in blank cells.
std::u16string FormatTable(const std::vector<Column>& columns);

}  // namespace rvlhost
