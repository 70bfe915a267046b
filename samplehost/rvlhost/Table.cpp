#include "samplehost/rvlhost/Table.h"

#include <algorithm>
#include <string_view>

#include "common/WStringUtilities.h"

namespace rvlhost {
namespace {

struct WidthRange {
  char16_t first, last;
  size_t width;
};

// Close enough to what terminals do. A surrogate pair counts two, which suits most of them.
constexpr WidthRange kUnusualWidths[] = {
    {0x0300, 0x036F, 0},  // combining accents
    {0x2E80, 0xA4CF, 2},  // Chinese and Japanese
    {0xAC00, 0xD7A3, 2},  // Korean
    {0xFF01, 0xFF60, 2},  // full-width forms
};

size_t WidthOf(char16_t ch) {
  for (const WidthRange& range : kUnusualWidths) {
    if (ch >= range.first && ch <= range.last) return range.width;
  }
  return 1;
}

size_t WidthOf(std::u16string_view text) {
  size_t width = 0;
  for (const char16_t ch : text) width += WidthOf(ch);
  return width;
}

// A file must not be able to steer the terminal.
bool IsControl(char16_t ch) { return ch < 0x20 || (ch >= 0x7F && ch <= 0x9F); }

void AppendColumn(const Column& column, std::vector<std::u16string>& lines) {
  size_t width = 0;
  for (const std::u16string& cell : column.cells) width = std::max(width, WidthOf(cell));

  for (size_t row = 0; row < lines.size(); ++row) {
    std::u16string cell = row < column.cells.size() ? column.cells[row] : u"";
    std::ranges::replace_if(cell, IsControl, u'\uFFFD');
    const size_t padAt = column.alignment == Alignment::Left ? cell.size() : 0;
    lines[row] += u"  " + cell.insert(padAt, width - WidthOf(cell), u' ');
  }
}

}  // namespace

std::u16string FormatTable(const std::vector<Column>& columns) {
  size_t height = 0;
  for (const Column& column : columns) height = std::max(height, column.cells.size());

  std::vector<std::u16string> lines(height);
  for (const Column& column : columns) AppendColumn(column, lines);

  std::u16string text;
  for (const std::u16string& line : lines) text += TrimRight(line, u" ") + u'\n';
  return text;
}

}  // namespace rvlhost
