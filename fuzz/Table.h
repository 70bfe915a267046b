#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "host/time/Timestamp.h"
#include "samplehost/DataFile.h"

// The contents of a file in a form that can be compared.
namespace fuzz {

// Ends the program, which makes the input a finding, unless the promise is kept.
void Require(bool kept, const char* promise);

struct NotANumber {
  bool operator==(const NotANumber&) const = default;
};

// The first stands for a cell without a value.
using Cell = std::variant<std::monostate, int32_t, double, NotANumber, Timestamp, std::u16string>;

struct Column {
  std::u16string name;
  HostDataType type;
  uint32_t rowCount;  // as announced
  std::vector<Cell> cells;

  bool operator==(const Column&) const = default;
};

using Table = std::vector<Column>;

// The first group, if there is one.
Table ReadTable(samplehost::DataFile& file, uint32_t sliceSize = samplehost::Instance::kAll);

// What a host might make of the text for a channel of that type. An empty text gives no value.
Cell MakeCell(HostDataType type, const std::u16string& text);

void Append(const samplehost::Channel& channel, HostDataType type, std::span<const Cell> cells);

}  // namespace fuzz
