#pragma once

#include <array>
#include <cstdint>

#include "util/textfiles/CsvConfigImp.h"
#include "util/textfiles/stream/CharacterDecoder.h"
#include "util/textfiles/stream/StopSet.h"

namespace qo::util::file {

// What a character means to the grammar, as a set: a dialect may give it several meanings.
using Roles = uint8_t;

namespace role {
inline constexpr Roles kDelimiter = 1 << 0;
inline constexpr Roles kLineEnd = 1 << 1;
inline constexpr Roles kQuote = 1 << 2;
inline constexpr Roles kTrim = 1 << 3;
inline constexpr Roles kComment = 1 << 4;
inline constexpr Roles kEndOfData = 1 << 5;
}  // namespace role

// What ends a stretch of text: once for judging a character, once for scanning many.
struct Boundary {
  Roles roles = role::kEndOfData;
  StopSet stops;
};

// The character sets of a dialect, worked into the forms that reading needs. It refers to the
// configuration, and has to be made anew when a set changes.
class CsvSyntax {
 public:
  explicit CsvSyntax(const CsvConfigImp& config) noexcept;

  Roles RolesOf(char16_t ch) const noexcept { return ch < table_.size() ? table_[ch] : LookUp(ch); }
  Roles RolesOf(Character next) const noexcept {
    return next.size == 0 ? role::kEndOfData : RolesOf(next.value);
  }

  const Boundary& LineEnd() const noexcept { return lineEnd_; }
  const Boundary& FieldEnd() const noexcept { return fieldEnd_; }
  // Its scan stops at line ends too, which do not end it, so that passing over them is noticed.
  const Boundary& Quote() const noexcept { return quote_; }

  // Up to the first irregular character, every delimiter ends one field and nothing else does.
  const StopSet& Delimiters() const noexcept { return delimiters_; }
  const StopSet& Irregular() const noexcept { return irregular_; }

 private:
  Roles LookUp(char16_t ch) const noexcept;
  void Enter(const CharacterSet& set, Roles role) noexcept;

  const CsvConfigImp* config_;
  std::array<Roles, 256> table_ = {};
  Boundary lineEnd_;
  Boundary fieldEnd_;
  Boundary quote_;
  StopSet delimiters_;
  StopSet irregular_;
};

}  // namespace qo::util::file
