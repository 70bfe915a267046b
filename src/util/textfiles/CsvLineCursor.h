#pragma once

#include <cstdint>
#include <optional>

#include "util/textfiles/CsvLineIndex.h"
#include "util/textfiles/ICsvBlock.h"

namespace qo::util::file {

// Takes a block to a data line by its number, and to a field of it, sparing most of the searching.
//
// A line is found by bookmarks, by the index of line starts, or by a search from the last line
// that the index knows. The index learns the lines that searches, counting and reading pass, up to
// its limit; beyond that, lines are searched for as they would be without it.
//
// In a line that begins where the index says, reading resumes at the place where the last read of
// a column left the line, if that column is not beyond the one wanted, or at the start of the field
// that it read, and goes on to the next line without reading the rest of this one. Reading and
// searching part where a line end lies in quotes or is trimmed: reading passes over it, a search
// stops there. The block tells when reading has passed over one, and then the line is left as
// reading leaves it, the next line read as it is reached, and the index used again only from a line
// that begins where the index says.
class CsvLineCursor {
 public:
  // Adds a reference to the block. The index takes up to `indexLimit` bytes.
  CsvLineCursor(uint64_t dataStart, ICsvBlock* block,
                size_t indexLimit = CsvLineIndex::kDefaultLimit);

  ICsvBlock& Block() const noexcept { return *block_; }
  uint64_t GetDataStart() const noexcept { return dataStart_; }

  // Forgets the bookmarks, the index and the block's cached bytes.
  void Reset(uint64_t dataStart) noexcept;

  // These throw if the line does not exist.
  void GoToLine(uint64_t line);
  void SkipLines(uint64_t count);

  // In the line just gone to: to the field of `column`, or to the end of a line that has fewer.
  void GoToField(uint64_t column);
  // Once that field is read: to the next line, if there is one.
  bool NextLine();

  // Notes that NextLine has reached `line`, having read the slice before it.
  void MarkFollowing(uint64_t line) noexcept { following_ = {line, lineStart_}; }

  uint64_t CountLines();

 private:
  struct Bookmark {
    uint64_t line;
    uint64_t position;
  };

  bool HasLines();
  void Search(uint64_t line);
  bool Note(uint64_t line, uint64_t start);
  void Enter() noexcept;

  CsvBlockPtr block_;
  uint64_t dataStart_;
  Bookmark visited_;    // the line last gone to
  Bookmark following_;  // the line after the last slice
  // The end of the last search, for lines beyond the index. Only a search's end can start another.
  Bookmark searched_;
  CsvLineIndex index_;

  uint64_t line_ = 0;       // being read
  uint64_t lineStart_ = 0;  // where it was entered
  bool indexed_ = false;    // the line begins where the index says
  bool entered_ = false;    // the block stands in the line; else it is still to go to its start
  uint64_t column_ = 0;     // of the field being read
  std::optional<CsvLineIndex::Place> fieldStart_;  // where it began, if that may be kept
};

}  // namespace qo::util::file
