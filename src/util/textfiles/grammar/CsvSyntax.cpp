/*
 * Works the character sets of a configuration into a table of roles for judging single characters
 * and into stop sets for scanning runs. The constructor fills both in one pass over the sets.
 * Characters from 256 up have no table entry and are looked up in the configuration itself.
 */
#include "util/textfiles/grammar/CsvSyntax.h"

#include <utility>

namespace qo::util::file {
namespace {

// Enter and LookUp both go by this list, so the table and the lookup agree.
constexpr std::pair<CharacterSet CsvConfigImp::*, Roles> kSets[] = {
    {&CsvConfigImp::delimiters, role::kDelimiter}, {&CsvConfigImp::lineEndChars, role::kLineEnd},
    {&CsvConfigImp::stringSigns, role::kQuote},    {&CsvConfigImp::trimChars, role::kTrim},
    {&CsvConfigImp::commentChars, role::kComment},
};

}  // namespace

CsvSyntax::CsvSyntax(const CsvConfigImp& config) noexcept : config_(&config) {
  lineEnd_.roles |= role::kLineEnd;
  fieldEnd_.roles |= role::kLineEnd | role::kDelimiter;
  quote_.roles |= role::kQuote;
  // The boundaries need their roles before this, as Enter chooses by them whose stops a character
  // joins.
  for (const auto& [set, role] : kSets) Enter(config.*set, role);

  for (const char16_t ch : config.delimiters.Members()) {
    delimiters_.Add(ch);
    // In front of a field, a delimiter that is also trimmed ends nothing.
    if (!StopSet::IsAscii(ch) || config.trimChars.Contains(ch)) irregular_.Add(ch);
  }
}

void CsvSyntax::Enter(const CharacterSet& set, Roles role) noexcept {
  for (const char16_t ch : set.Members()) {
    // Added, not assigned: a character that is both delimiter and trim character ends up with 1 |
    // 8 = 9.
    if (ch < table_.size()) table_[ch] |= role;
    for (Boundary* boundary : {&lineEnd_, &fieldEnd_, &quote_}) {
      if (boundary->roles & role) boundary->stops.Add(ch);
    }
    if (role == role::kLineEnd) quote_.stops.Add(ch);
    // Behind a line end or in quotes a delimiter no longer just ends a field of this line, so
    // counting by delimiters has to stop here.
    if (role & (role::kLineEnd | role::kQuote)) irregular_.Add(ch);
  }
}

Roles CsvSyntax::LookUp(char16_t ch) const noexcept {
  Roles roles = 0;
  for (const auto& [set, role] : kSets) {
    if ((config_->*set).Contains(ch)) roles |= role;
  }
  return roles;
}

}  // namespace qo::util::file
