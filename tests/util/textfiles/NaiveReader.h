/*
 * Provides a plain reference implementation of the CSV grammar, and random tests' raw material.
 * The alphabets pair characters with their encoded bytes, so a text can be built decoded for
 * `NaiveReader` and encoded for the real block. One `Dialect` configures both. The reader moves an
 * index through the text, and two flags remember whether reading has begun and whether the current
 * line is used up. Once it is, `ReadField` gives NoField until `SkipLine`, `ReadLine` or
 * `SeekCharacter` moves on.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/WStringUtilities.h"
#include "support/Checks.h"
#include "util/textfiles/CsvEncoding.h"
#include "util/textfiles/CsvStatus.h"
#include "util/textfiles/ICsvBlock.h"

namespace test {

struct Letter {
  char16_t ch;
  std::string bytes;
};

// Besides ASCII, each encoding has characters whose bytes look like special ASCII characters.
inline std::vector<Letter> AlphabetOf(qo::util::file::CsvEncoding encoding) {
  using namespace std::literals;
  using qo::util::file::CsvEncoding;
  std::vector<Letter> letters;
  if (encoding == CsvEncoding::Utf16) {
    // U+012C and U+2C00 contain the byte of a comma, U+0A0D those of both line ends, U+FF22 a
    // quote and U+8020 a space.
    for (const char16_t ch : u",;|\n\r\"' \t#nNaA7\0\xE4\x012C\x2C00\x0A0D\xFF22\x8020"sv) {
      letters.push_back({ch, Utf16Bytes({&ch, 1})});
    }
    return letters;
  }
  for (const char ch : ",;|\n\r\"' \t#nNaA7\0"sv) {
    letters.push_back({static_cast<char16_t>(ch), {ch}});
  }
  if (encoding == CsvEncoding::Ansi) {
    letters.insert(letters.end(), {{u'\x20AC', "\x80"}, {u'\xAC', "\xAC"}, {u'\x160', "\x8A"}});
  } else {
    // The second bytes are '|', 'A' and a repeated first byte, so a reader that looks at single
    // bytes would go wrong. The last character has one byte only.
    letters.insert(letters.end(), {{u'\x30DD', "\x83|"},
                                   {u'\x30A2', "\x83\x41"},
                                   {u'\x30E3', "\x83\x83"},
                                   {u'\xFF71', "\xB1"}});
  }
  return letters;
}

struct Dialect {
  // Sets of characters, except for `noValue`, which is compared as a whole.
  std::u16string delimiters, lineEnds, quotes, trimmed, comments, noValue;
};

// Gives the block the same dialect. The block reads one quote character at most, and keeps the one
// it has if there is none.
inline void ApplyDialect(const Dialect& dialect, qo::util::file::ICsvBlock& block) {
  using qo::util::file::CharVector;
  block.SetDelimiters(CharVector(dialect.delimiters));
  block.SetLineEndChars(CharVector(dialect.lineEnds));
  block.SetTrimCharacters(CharVector(dialect.trimmed));
  block.SetCommentCharacters(CharVector(dialect.comments));
  block.SetNoValueString(CharVector(dialect.noValue));
  if (!dialect.quotes.empty()) block.SetStringSign(dialect.quotes[0]);
}

// The CSV grammar at its plainest: one character at a time, over text that is decoded already.
class NaiveReader {
 public:
  using CsvStatus = qo::util::file::CsvStatus;

  struct Field {
    CsvStatus status;
    // Stays at the maximum for NoField and for the no-value text.
    uint64_t position = UINT64_MAX;
    std::u16string text = {};
    size_t trimmed = 0;
  };

  // `offsets` holds the byte position of each character, and of the end.
  NaiveReader(std::u16string text, std::vector<uint64_t> offsets)
      : text_(std::move(text)), offsets_(std::move(offsets)) {}

  uint64_t Tell() const { return offsets_[at_]; }
  // Of the next character.
  size_t Index() const { return at_; }

  void SeekCharacter(size_t index) {
    at_ = index;
    // Wherever it lands counts as the start of a line, so empty lines and comments are skipped
    // there.
    lineDone_ = started_ = false;
  }

  bool SkipLine() {
    if (!std::exchange(started_, true)) lineDone_ = !SkipToData();
    // If a field has already consumed the line end, skipping here would lose the next line.
    if (!lineDone_) SkipRestOfLine();
    while (Accept(dialect.lineEnds)) continue;
    lineDone_ = !SkipComments();
    return !lineDone_;
  }

  Field ReadField() {
    if (!std::exchange(started_, true)) lineDone_ = !SkipToData();
    if (lineDone_) return {CsvStatus::NoField};
    while (Accept(dialect.trimmed)) continue;
    Field field{CsvStatus::Value, Tell()};
    // Comes before the quote check, so a character that is both delimiter and quote ends the
    // field.
    if (AcceptFieldEnd()) return {CsvStatus::Empty, field.position};

    if (Accept(dialect.quotes)) {
      field.position = Tell();
      while (!AtEnd() && !Sees(dialect.quotes)) field.text += text_[at_++];
      // A quote that is never closed makes the field Empty but keeps its position. Quoted text is
      // neither trimmed nor compared with `noValue`.
      if (!Accept(dialect.quotes)) field = {CsvStatus::Empty, field.position};
      while (!AcceptFieldEnd()) ++at_;
      return field;
    }

    while (!AcceptFieldEnd()) field.text += text_[at_++];
    // `back` never meets an empty text: the first character is not a trimmed one, as those were
    // skipped above.
    for (; dialect.trimmed.find(field.text.back()) != text_.npos; ++field.trimmed) {
      field.text.pop_back();
    }
    const bool noValue =
        std::ranges::equal(field.text, dialect.noValue, {}, ToLowerAscii, ToLowerAscii);
    return noValue ? Field{CsvStatus::Empty} : field;
  }

  std::u16string ReadLine(size_t maxChars) {
    if (!std::exchange(started_, true)) lineDone_ = !SkipToData();
    if (lineDone_) SkipLine();
    std::u16string line;
    while (!AtEnd() && !Accept(dialect.lineEnds)) {
      line += text_[at_++];
      // The size is at least 1 here, so a maximum of 0 never matches and means no limit.
      if (line.size() == maxChars) {
        // Takes a line end right after the last character along, or the next call would return an
        // empty line.
        lineDone_ = Accept(dialect.lineEnds);
        return line;
      }
    }
    lineDone_ = true;
    return line;
  }

  std::u16string ReadChars(size_t count) {
    const std::u16string chars = text_.substr(at_, count);
    at_ += chars.size();
    // The result stops at the first zero character, but the position has moved past all that were
    // taken.
    return chars.c_str();
  }

  Dialect dialect;

 private:
  bool AtEnd() const { return at_ == text_.size(); }
  bool Sees(const std::u16string& set) const {
    return !AtEnd() && set.find(text_[at_]) != set.npos;
  }

  bool Accept(const std::u16string& set) {
    if (!Sees(set)) return false;
    ++at_;
    return true;
  }

  bool AcceptFieldEnd() {
    // Line ends come first, so a character in both sets ends the line.
    lineDone_ = AtEnd() || Accept(dialect.lineEnds);
    return lineDone_ || Accept(dialect.delimiters);
  }

  void SkipRestOfLine() {
    while (!AtEnd() && !Accept(dialect.lineEnds)) ++at_;
  }

  // Where a line starts: past empty lines and comments. Whether data is left.
  bool SkipToData() {
    while (Accept(dialect.lineEnds)) continue;
    return SkipComments();
  }

  bool SkipComments() {
    // Loops because another comment may follow the empty lines after the first.
    while (Accept(dialect.comments)) {
      SkipRestOfLine();
      while (Accept(dialect.lineEnds)) continue;
    }
    return !AtEnd();
  }

  std::u16string text_;
  // One entry more than `text_`, so `Tell` also works at the end.
  std::vector<uint64_t> offsets_;
  size_t at_ = 0;
  bool lineDone_ = false;
  bool started_ = false;
};

}  // namespace test
