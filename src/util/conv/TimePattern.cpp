/*
 * Takes a time pattern apart into runs, each a field or a stretch of one separator character, and
 * notes what the parser and printer need to know about the whole. Substitute letters are first
 * translated into the standard ones, so later steps see only those.
 */
#include "util/conv/TimePattern.h"

namespace qo::util::conv {
namespace {

// In the order of a TokenMap.
constexpr std::u16string_view LettersOf(TimeRules rules) noexcept {
  return rules == TimeRules::Current ? u"YMDhmsfpP" : u"YMDhmsf";
}

TimeField FieldOf(char16_t letter, TimeRules rules) noexcept {
  switch (letter) {
    case u'Y': return TimeField::Year;
    case u'M': return TimeField::Month;
    case u'D': return TimeField::Day;
    case u'h': return TimeField::Hour;
    case u'm': return TimeField::Minute;
    case u's': return TimeField::Second;
    case u'f': return TimeField::Fraction;
    case u'p':
    case u'P': return rules == TimeRules::Current ? TimeField::AmPm : TimeField::Literal;
    default: return TimeField::Literal;
  }
}

std::vector<TimeRun> CutIntoRuns(std::u16string_view pattern, std::u16string_view tokens,
                                 TimeRules rules) {
  const std::u16string_view letters = LettersOf(rules);
  std::vector<TimeRun> runs;
  for (const char16_t written : pattern) {
    // The place of a character in `tokens` selects the letter. With tokens "JMT", 'J' is at 0 and
    // becomes 'Y', and 'T' at 2 becomes 'D'. One that is not found gives npos, which fails the
    // range test, so it stands for itself.
    const size_t token = tokens.find(written);
    const char16_t ch = token < letters.size() ? letters[token] : written;
    const TimeField field = FieldOf(ch, rules);
    // Fields continue by meaning, so "Pp" is one run, but literals by character, so ", " makes
    // two.
    const bool continues = !runs.empty() && runs.back().field == field &&
                           (field != TimeField::Literal || runs.back().text[0] == ch);
    if (!continues) runs.push_back({field, {}});
    runs.back().text += ch;
  }
  return runs;
}

}  // namespace

TimePattern::TimePattern(std::u16string_view pattern, std::u16string_view tokens,
                         TimeRules rulesToApply)
    : rules(rulesToApply), runs(CutIntoRuns(pattern, tokens, rules)) {
  TimeField previous = TimeField::Literal;
  for (TimeRun& run : runs) {
    if (rules == TimeRules::Current && run.text == u"YY") run.field = TimeField::TwoDigitYear;
    if (run.field == TimeField::AmPm) {
      hasAmPm = true;  // letters set themselves off from the digits before them
    } else if (run.field != TimeField::Literal && previous != TimeField::Literal) {
      // "YYYYMMDD" gets here at its first 'M' run, "YYYY-MM-DD" never does.
      fixedWidth = true;
    }
    previous = run.field;
  }
}

}  // namespace qo::util::conv
