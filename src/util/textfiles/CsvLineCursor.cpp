#include "util/textfiles/CsvLineCursor.h"

#include <limits>
#include <optional>

#include "util/binaryfiles/Exception.h"

namespace qo::util::file {
namespace {

constexpr uint64_t kAll = std::numeric_limits<uint64_t>::max();

void RequireLine(bool exists) {
  if (!exists) throw Exception(tStatus::BadRange, u"Number of lines not enough for request!");
}

}  // namespace

CsvLineCursor::CsvLineCursor(uint64_t dataStart, ICsvBlock* block, size_t indexLimit)
    : block_(block), index_(indexLimit) {
  if (!block) throw Exception(tStatus::InvalidState, u"No block given!");
  Reset(dataStart);
}

void CsvLineCursor::Reset(uint64_t dataStart) noexcept {
  dataStart_ = dataStart;
  visited_ = following_ = searched_ = {0, dataStart};
  index_.Clear();
  indexed_ = false;
  block_->DiscardCache();
}

// The block goes to the line only when reading does not resume within it.
void CsvLineCursor::GoToLine(uint64_t line) {
  uint64_t start = dataStart_;
  if (line == 0) {
    if (index_.Count() == 0) {
      RequireLine(HasLines());
      Note(0, dataStart_);
    }
  } else if (line == visited_.line) {
    start = visited_.position;
  } else if (line == following_.line) {
    start = following_.position;
  } else if (line < index_.Count()) {
    start = index_.StartOf(line);
  } else {
    Search(line);
    start = block_->Tell();
  }
  visited_ = {line, start};
  line_ = line;
  lineStart_ = start;
  indexed_ = line < index_.Count() && index_.StartOf(line) == start;
  entered_ = false;
}

void CsvLineCursor::SkipLines(uint64_t count) {
  Enter();
  RequireLine(block_->SkipLines(count));
}

void CsvLineCursor::GoToField(uint64_t column) {
  column_ = column;
  uint64_t skip = column;
  const auto place = indexed_ ? index_.PlaceFor(line_, column) : std::nullopt;
  if (place) {
    block_->ResumeInLine(lineStart_ + place->offset, place->fieldLeft);
    entered_ = true;
    skip -= place->column;
  } else {
    Enter();
  }
  fieldStart_ = place;
  if (skip == 0) return;
  block_->SkipValues(skip);
  // The start of a line may lie before empty lines and comments, so only a place within it is kept.
  if (indexed_) {
    const ICsvBlock::LinePlace reached = block_->TellInLine();
    fieldStart_ = CsvLineIndex::Place{column, reached.position - lineStart_, reached.fieldLeft};
  }
}

bool CsvLineCursor::NextLine() {
  const ICsvBlock::LinePlace place = block_->TellInLine();
  const bool alongIndex = indexed_ && !place.passedLineEnd;
  if (alongIndex) {
    index_.SetPlace(line_, {column_ + 1, place.position - lineStart_, place.fieldLeft},
                    fieldStart_);
  }
  const uint64_t next = line_ + 1;
  const bool lastIndexed = next == index_.Count();
  if (alongIndex && !lastIndexed) {
    line_ = next;
    lineStart_ = index_.StartOf(next);
    entered_ = false;
    return true;
  }
  if (alongIndex && index_.IsComplete()) return false;
  if (!block_->NextLine()) {
    if (alongIndex) index_.Complete();
    return false;
  }
  line_ = next;
  lineStart_ = block_->Tell();
  if (alongIndex) Note(next, lineStart_);
  indexed_ = next < index_.Count() && index_.StartOf(next) == lineStart_;
  entered_ = true;
  return true;
}

uint64_t CsvLineCursor::CountLines() {
  if (index_.Count() == 0 && !HasLines()) return 0;
  if (!Note(0, dataStart_)) {
    block_->SeekCached(dataStart_);
    return 1 + block_->SkipLinesCount(kAll);
  }
  uint64_t lines = index_.Count();
  if (index_.IsComplete()) return lines;
  block_->SeekCached(index_.StartOf(lines - 1));
  while (block_->SkipLine()) {
    if (!Note(lines++, block_->Tell())) return lines + block_->SkipLinesCount(kAll);
  }
  index_.Complete();
  return lines;
}

// Whether the data holds more than line ends and comments.
bool CsvLineCursor::HasLines() {
  block_->SeekCached(dataStart_);
  kbl::String firstCharacter;
  return block_->ReadLine(firstCharacter, 1) == CsvStatus::Value;
}

// From the last line that the index or a search knows, whichever is nearer.
void CsvLineCursor::Search(uint64_t line) {
  const uint64_t indexed = index_.Count();
  Bookmark from =
      indexed > 0 ? Bookmark{indexed - 1, index_.StartOf(indexed - 1)} : Bookmark{0, dataStart_};
  if (searched_.line <= line && searched_.line > from.line) from = searched_;
  block_->SeekCached(from.position);
  for (uint64_t at = from.line; at < line;) {
    if (!block_->SkipLine()) {
      if (at + 1 == index_.Count()) index_.Complete();
      RequireLine(false);
    }
    Note(++at, block_->Tell());
  }
  searched_ = {line, block_->Tell()};
}

// That `line` exists and begins at `start`, as a search finds it. Returns whether the index knows
// the line now.
bool CsvLineCursor::Note(uint64_t line, uint64_t start) {
  if (line == 1 && index_.Count() == 0 && !index_.Add(dataStart_)) return false;
  if (line == index_.Count()) index_.Add(start);
  return line < index_.Count();
}

// A line after the first that begins where the index says is known to be no comment.
void CsvLineCursor::Enter() noexcept {
  if (entered_) return;
  if (indexed_ && line_ > 0) {
    block_->ResumeInLine(lineStart_, true);
  } else {
    block_->SeekCached(lineStart_);
  }
  entered_ = true;
}

}  // namespace qo::util::file
