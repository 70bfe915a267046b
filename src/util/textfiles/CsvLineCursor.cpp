#include "util/textfiles/CsvLineCursor.h"

#include <limits>

#include "util/binaryfiles/Exception.h"

namespace qo::util::file {
namespace {

void RequireLine(bool exists) {
  if (!exists) throw Exception(tStatus::BadRange, u"Number of lines not enough for request!");
}

}  // namespace

CsvLineCursor::CsvLineCursor(uint64_t dataStart, ICsvBlock* block) : block_(block) {
  if (!block) throw Exception(tStatus::InvalidState, u"No block given!");
  Reset(dataStart);
}

void CsvLineCursor::Reset(uint64_t dataStart) noexcept {
  dataStart_ = dataStart;
  visited_ = following_ = searched_ = {0, dataStart};
  block_->DiscardCache();
}

void CsvLineCursor::GoToLine(uint64_t line) {
  if (line == 0) {
    RequireLine(HasLines());
    block_->SeekCached(dataStart_);
  } else if (line == visited_.line) {
    block_->SeekCached(visited_.position);
  } else if (line == following_.line) {
    block_->SeekCached(following_.position);
  } else {
    const Bookmark from = searched_.line <= line ? searched_ : Bookmark{0, dataStart_};
    block_->SeekCached(from.position);
    SkipLines(line - from.line);
    searched_ = {line, block_->Tell()};
  }
  visited_ = {line, block_->Tell()};
}

void CsvLineCursor::SkipLines(uint64_t count) { RequireLine(block_->SkipLines(count)); }

uint64_t CsvLineCursor::CountLines() {
  if (!HasLines()) return 0;
  block_->SeekCached(dataStart_);
  return block_->SkipLinesCount(std::numeric_limits<uint64_t>::max()) + 1;
}

// Whether the data holds more than line ends and comments.
bool CsvLineCursor::HasLines() {
  block_->SeekCached(dataStart_);
  kbl::String firstCharacter;
  return block_->ReadLine(firstCharacter, 1) == CsvStatus::Value;
}

}  // namespace qo::util::file
