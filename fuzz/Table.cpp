/*
 * Turns the rows of channels into cells that can be compared with ==, and cells back into rows.
 * ReadTable passes each channel of the first group to ReadColumn, which fetches it slice by slice
 * and has CellOf choose the alternative for each row. The other way, MakeCell parses a text into a
 * cell, and Append splits a run of cells into the values and flags that a channel takes.
 */
#include "fuzz/Table.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "common/ParseInteger.h"

using qo::kbl::String;

namespace fuzz {
namespace {

// A NaN is unequal even to itself, so two equal tables would differ if it stayed a double.
Cell CellOf(double number) { return std::isnan(number) ? Cell(NotANumber()) : Cell(number); }

Cell CellOf(const samplehost::Slice& slice, uint32_t row) {
  if (!slice.HasValue(row)) return {};
  switch (slice.values.GetType()) {
    case HostDataType::Int32: return slice.values.GetElements<int32_t>()[row];
    case HostDataType::Float64: return CellOf(slice.values.GetElements<double>()[row]);
    case HostDataType::Time: return slice.values.GetElements<Timestamp>()[row];
    default: return std::u16string(slice.values.GetElements<String>()[row].View());
  }
}

Column ReadColumn(const samplehost::Channel& channel, uint32_t sliceSize) {
  const HostDataType type = DataTypeFromName(String(channel.GetText(u"datatype")));
  Column column{channel.Name(), type, channel.RowCount(), {}};
  // sliceSize must not be 0, or a column with rows would never end. The last slice may be shorter,
  // hence the inner loop goes by slice.Size().
  for (uint32_t first = 0; first < column.rowCount; first += sliceSize) {
    const samplehost::Slice slice = channel.Read(first, sliceSize);
    Require(slice.flags.GetCount() == slice.values.GetCount(), "every value has a flag");
    for (uint32_t row = 0; row < slice.Size(); ++row) column.cells.push_back(CellOf(slice, row));
  }
  return column;
}

template <typename Element, typename InCell = Element>
void AppendAs(const samplehost::Channel& channel, std::span<const Cell> cells) {
  std::vector<Element> values;
  std::vector<int16_t> flags;
  for (const Cell& cell : cells) {
    // A cell of any other alternative counts as having no value. It still takes up a row, with a
    // default element, so that values and flags stay in step: 7 and an empty cell give values 7, 0
    // and flags 15, 0.
    const InCell* const value = std::get_if<InCell>(&cell);
    values.push_back(value ? Element(*value) : Element());
    flags.push_back(value ? samplehost::kHasValue : samplehost::kNoValue);
  }
  channel.Append(values, flags);
}

}  // namespace

void Require(bool kept, const char* promise) {
  if (kept) return;
  std::fprintf(stderr, "ERROR: broken promise: %s\n", promise);
  std::abort();
}

Table ReadTable(samplehost::DataFile& file, uint32_t sliceSize) {
  Table table;
  if (const auto groups = file.Groups(); !groups.empty()) {
    for (const samplehost::Channel& channel : file.Channels(groups.front())) {
      table.push_back(ReadColumn(channel, sliceSize));
    }
  }
  return table;
}

// The text 20 becomes the integer 20, the double 20.0, or the time kYear2010 + 2 with the fraction
// 0.5. Eighths are exact in binary, and the mask keeps the fraction from 0 to 0.875 for negative
// integers too.
Cell MakeCell(HostDataType type, const std::u16string& text) {
  constexpr int64_t kYear2010 = 3'345'148'800;
  if (text.empty()) return {};
  const int32_t integer = ParseInteger<int32_t>(std::u16string_view(text)).value;
  switch (type) {
    case HostDataType::Int32: return integer;
    // atof gives 0 for a text that does not start with a number, and it accepts inf and nan, so
    // the double need not be finite.
    case HostDataType::Float64: return std::atof(std::string(text.begin(), text.end()).c_str());
    // Within years that two digits can tell apart.
    case HostDataType::Time: return Timestamp(kYear2010 + integer / 8, (integer & 7) / 8.0);
    default: return text;
  }
}

void Append(const samplehost::Channel& channel, HostDataType type, std::span<const Cell> cells) {
  switch (type) {
    case HostDataType::Int32: return AppendAs<int32_t>(channel, cells);
    case HostDataType::Float64: return AppendAs<double>(channel, cells);
    case HostDataType::Time: return AppendAs<Timestamp>(channel, cells);
    default: return AppendAs<String, std::u16string>(channel, cells);
  }
}

}  // namespace fuzz
