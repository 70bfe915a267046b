/*
 * Presents the rows a column has in the file and those still waiting in memory as one sequence,
 * file rows first. A read is cut at the number of file rows, and each side fills its share of the
 * same output array. A write goes through PendingPartOf, which drops what falls on the file and
 * renumbers the rest from the start of the store.
 */
#include "plugin/csv/ToChannelData.h"

#include <algorithm>

#include "plugin/csv/ChannelRead.h"

using Holdrix::cErrCodeVu;

namespace {

// Reads the rows below `fileRows` from the file and the others from the store.
template <typename T, typename FromFile, typename FromStore>
void ReadSplit(uint64_t fileRows, uint64_t start, uint64_t count, uint64_t& got, T* out,
               FromFile fromFile, FromStore fromStore) {
  // With 10 rows in the file, a read of 5 from row 8 takes 2 from the file, then 3 from store row
  // 8 + 2 - 10 = 0. The inner min keeps the unsigned subtraction from wrapping when the start lies
  // past the file.
  const uint64_t inFile = std::min(count, fileRows - std::min(start, fileRows));
  got = 0;
  if (inFile > 0) fromFile(start, inFile, got, out);
  if (inFile == count) return;
  if (got < inFile) throw cErrCodeVu::InvalidState;  // the pending rows would shift

  uint64_t pending = 0;
  fromStore(start + inFile - fileRows, count - inFile, pending, out + inFile);
  got += pending;
}

}  // namespace

void ToChannelData::GetValues(int32_t start, int32_t count, TypedValues& out) const {
  ReadChannelRows(start, count, GetValueCount(), GetDataType(), out,
                  [&](auto&&... request) { ReadValuesSplit(request...); });
}

void ToChannelData::GetFlags(int32_t start, int32_t count, TypedValues& out) const {
  ReadChannelRows(start, count, GetValueCount(), HostDataType::Int16, out,
                  [&](uint64_t first, uint64_t rows, uint64_t& got, void* flags) {
                    ReadFlagsSplit(first, rows, got, static_cast<int16_t*>(flags));
                  });
}

void ToChannelData::ReadValuesSplit(uint64_t start, uint64_t count, uint64_t& got,
                                    void* out) const {
  // Visit serves only to name the element type: the file is read in the type of the store, so both
  // shares fit one array.
  store_.Visit([&]<typename T>(std::span<const T>) {
    ReadSplit(
        GetFileValueCount(), start, count, got, static_cast<T*>(out),
        [&](uint64_t first, uint64_t rows, uint64_t& read, T* values) {
          inFile_.ReadTyped(first, rows, kHostTypeOf<T>, read, values);
        },
        [&](auto&&... request) { store_.ReadValues(request...); });
  });
}

void ToChannelData::ReadFlagsSplit(uint64_t start, uint64_t count, uint64_t& got,
                                   int16_t* out) const {
  ReadSplit(
      GetFileValueCount(), start, count, got, out,
      [&](auto&&... request) { inFile_.ReadFlags(request...); },
      [&](auto&&... request) { store_.ReadFlags(request...); });
}

// Nothing if the write asks for no row beyond the file.
auto ToChannelData::PendingPartOf(int32_t start, int32_t count, const TypedValues& record) const
    -> std::optional<PendingPart> {
  if (start < 0) throw cErrCodeVu::OutOfRange;
  if (count <= 0) return std::nullopt;
  const auto first = static_cast<uint32_t>(start);
  const auto asked = static_cast<uint32_t>(count);
  const uint32_t fileRows = GetFileValueCount();
  const uint32_t skipped = fileRows - std::min(first, fileRows);
  const uint32_t given = std::min(asked, static_cast<uint32_t>(std::max(record.GetCount(), 0)));
  // An empty record that starts at or past the end of the file goes on with a count of 0, so the
  // store still sees where it starts.
  if (skipped > 0 && given <= skipped) return std::nullopt;
  if (uint64_t{first} + given > INT32_MAX) throw cErrCodeVu::OutOfRange;
  // For 10 file rows, start 8, count 5 and a record of 4, this is store row 0, record element 2
  // and 2 elements.
  return PendingPart{first + skipped - fileRows, skipped, given - skipped};
}

void ToChannelData::SetValues(int32_t start, int32_t count, const TypedValues& values) {
  if (const auto part = PendingPartOf(start, count, values)) {
    store_.WriteValues(part->storeStart, values, part->first, part->count);
  }
}

void ToChannelData::SetFlags(int32_t start, int32_t count, const TypedValues& flags) {
  if (const auto part = PendingPartOf(start, count, flags)) {
    // Reached only when there is a pending part, so a record that is dropped whole is not checked
    // for its type.
    if (flags.GetType() != HostDataType::Int16) throw cErrCodeVu::TypeMismatch;
    store_.WriteFlags(part->storeStart,
                      flags.GetElements<int16_t>().subspan(part->first, part->count));
  }
}
