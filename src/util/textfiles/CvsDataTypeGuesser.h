#pragma once

#include <cstdint>

#include "common/CoTaskVector.h"
#include "qo/kbl/StringBase.h"
#include "util/binaryfiles/FileDataType.h"
#include "util/textfiles/ICsvBlock.h"

namespace qo::util::file {

// Whether a C text holds nothing but blanks and TABs.
bool IsBlankTail(const char16_t* text) noexcept;

// Tells the type of a field or a column from its text: Int32, Float64, Time, String, or
// Undetermined where there is no text. `formats` are the time patterns to try, in order.
namespace CvsDataTypeGuesser {

// One type for each column of up to `lineCount` lines from the block's position. `formatIndex` is
// the lowest pattern that any time matched, or else the last one (0xFFFFFFFF of none). A null block
// throws the bare tStatus::InvalidState.
void GuessColumnTypes(ICsvBlock* block, uint64_t lineCount,
                      const CoTaskVector<kbl::String>& formats, CoTaskVector<FileDataType>& types,
                      uint64_t& formatIndex);

// An integer beyond 32 bits is Float64. `formatIndex` has a meaning only for a Time.
FileDataType GuessCellType(const char16_t* text, const CoTaskVector<kbl::String>& formats,
                           uint64_t& formatIndex, char16_t decimalPoint);

// Finds the first pattern that reads the text and writes it back, alone or as part of a longer one.
// Up to a hundred zeros at the end of a fraction of a second, which no pattern writes, make no
// difference. A text without a digit matches none.
bool MatchTimeFormat(const char16_t* text, const CoTaskVector<kbl::String>& formats,
                     uint64_t& index);

// The same, but it throws Exception if there is none.
uint64_t GetTimeFormatIndex(const kbl::String& text, const CoTaskVector<kbl::String>& formats);

}  // namespace CvsDataTypeGuesser
}  // namespace qo::util::file
