#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "util/textfiles/CsvConfigImp.h"
#include "util/textfiles/CsvStatus.h"
#include "util/textfiles/grammar/CsvSyntax.h"
#include "util/textfiles/grammar/Token.h"
#include "util/textfiles/stream/CharacterStream.h"

namespace qo::util::file {

struct Field {
  static constexpr uint64_t kNowhere = ~uint64_t{0};

  CsvStatus status;
  uint64_t position = kNowhere;  // of its text in the file
  uint64_t length = 0;           // in characters, without quotes and trim characters
};

// The grammar of CSV text, as ICsvBlock describes it, for every encoding. Runs of ordinary
// characters are left to the stream's scanner; only the character that ends a run is judged here.
class CsvTokenizer {
 public:
  // The configuration outlives the tokenizer.
  CsvTokenizer(const CsvConfigImp& config, IFileIO* file, CsvEncoding encoding, uint64_t position);

  // To be called after a character set of the configuration has changed.
  void Reconfigure() noexcept { syntax_ = CsvSyntax(config_); }

  CharacterStream& Stream() noexcept { return stream_; }
  const CharacterStream& Stream() const noexcept { return stream_; }
  // Takes the stream's position for the start of a line.
  void Restart() noexcept {
    line_ = Line::Unchecked;
    passedLineEnd_ = false;
  }
  // Takes the stream's position for a place within a line that reading has reached before.
  void Resume(uint64_t position, bool fieldLeft) noexcept {
    stream_.SeekCached(position);
    line_ = fieldLeft ? Line::Open : Line::Done;
    passedLineEnd_ = false;
  }
  bool IsLineDone() const noexcept { return line_ == Line::Done; }
  // Whether reading has passed over a line end, in quotes or trimmed, since the line began:
  // SkipLine would have stopped there.
  bool HasPassedLineEnd() const noexcept { return passedLineEnd_; }

  // Whether another line follows.
  bool SkipLine();
  // Returns the number of fields that the line had left, up to `count`.
  uint64_t SkipFields(uint64_t count);

  Field ReadField();
  // Of the field last read.
  const Token& GetToken() const noexcept { return token_; }
  // All of its text. What is too long for the token is read once more, into `overflow`.
  std::u16string_view TextOf(const Field& field, std::u16string& overflow);

  // Up to `length` characters from elsewhere in the file. The position stays.
  std::u16string ReadAt(uint64_t position, uint64_t length);
  // The rest of the line, or the next line if nothing is left of it. A `maxChars` of 0 is no limit.
  std::u16string ReadLine(uint32_t maxChars);

 private:
  enum class Line {
    Unchecked,  // at its start, but it may be empty or a comment
    Open,       // it has a field left
    Done,       // its line end is consumed, or the data has ended
  };

  // Consumes a character of the roles `found`, where those of `expected` are looked for.
  void Pass(Character next, Roles found, Roles expected) noexcept {
    stream_.Consume(next);
    if ((found & role::kLineEnd) && !(expected & role::kLineEnd)) passedLineEnd_ = true;
  }
  Roles SkipCharsOf(Roles roles);
  Roles SkipPast(const Boundary& boundary);
  Roles CopyPast(const Boundary& boundary);
  Line SkipCommentLines(Roles next);

  bool HasField();
  bool OpenField();
  void CloseField(Roles end) noexcept;
  Field ReadQuoted();
  Field ReadUnquoted();
  bool IsNoValue(uint64_t position);

  const CsvConfigImp& config_;
  Line line_ = Line::Unchecked;
  bool passedLineEnd_ = false;
  CharacterStream stream_;
  CsvSyntax syntax_;
  Token token_;
};

}  // namespace qo::util::file
