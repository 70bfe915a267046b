#pragma once

#include <cstdint>

#include "util/textfiles/ICsvBlock.h"

namespace qo::util::file {

// Takes a block to a data line by its number, with bookmarks that spare most of the searching.
class CsvLineCursor {
 public:
  // Adds a reference to the block.
  CsvLineCursor(uint64_t dataStart, ICsvBlock* block);

  ICsvBlock& Block() const noexcept { return *block_; }
  uint64_t GetDataStart() const noexcept { return dataStart_; }

  // Forgets the bookmarks and the block's cached bytes.
  void Reset(uint64_t dataStart) noexcept;

  // These throw if the line does not exist.
  void GoToLine(uint64_t line);
  void SkipLines(uint64_t count);

  // Notes that the block stands at the start of `line`, having read the slice before it.
  void MarkFollowing(uint64_t line) { following_ = {line, block_->Tell()}; }

  uint64_t CountLines();

 private:
  struct Bookmark {
    uint64_t line;
    uint64_t position;
  };

  bool HasLines();

  CsvBlockPtr block_;
  uint64_t dataStart_;
  Bookmark visited_;    // the line last gone to
  Bookmark following_;  // the line after the last slice
  // The end of the last search. Only this one can start another: reading passes over line ends in
  // quotes, which a search counts.
  Bookmark searched_;
};

}  // namespace qo::util::file
