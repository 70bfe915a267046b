/*
 * Makes the time formats and carries their calls to a TimeParser for reading and to PrintTime for
 * writing. Both work from the one TimePattern that the parser holds, so a new pattern takes effect
 * for both at once. Each factory settles the rules by the class it creates.
 */
#include "util/conv/TimeFormatImp.h"

#include <utility>

#include "util/conv/TimePrinter.h"

namespace qo::util::conv {

ITimeFormat* CreateTimeFormat(const kbl::String& pattern) {
  return new TimeFormatImp(pattern.View());
}

ITimeFormat* CreateTimeFormat(const kbl::String& pattern, const TokenMap& tokens) {
  return new TimeFormatImp(pattern.View(), tokens.View());
}

ITimeFormat* CreateTimeFormat_1_3(const kbl::String& pattern) {
  return new compatibility::TimeFormatImp_1_3(pattern.View());
}

ITimeFormat* CreateTimeFormat_1_3(const kbl::String& pattern, const TokenMap& tokens) {
  return new compatibility::TimeFormatImp_1_3(pattern.View(), tokens.View());
}

TimeFormatBase::TimeFormatBase(TimePattern pattern) : parser_(std::move(pattern)) {}

bool TimeFormatBase::SetFormatMapped(const kbl::String& pattern, const TokenMap& tokens) {
  return SetPattern(pattern.View(), tokens.View());
}

bool TimeFormatBase::SetFormat(const kbl::String& pattern) {
  return SetPattern(pattern.View(), {});
}

bool TimeFormatBase::SetPattern(std::u16string_view pattern, std::u16string_view tokens) {
  // The rules come from the pattern being replaced, so a format made for 1.3 keeps them under a
  // new pattern. The parser is rebuilt whole because its piece storage and full width derive from
  // the pattern.
  parser_ = TimeParser({pattern, tokens, parser_.Pattern().rules});
  return true;
}

TimeRecord TimeFormatBase::ParseChars(const char16_t* text, uint32_t count) {
  return parser_.Parse({text, count});
}

bool TimeFormatBase::TryParseChars(const char16_t* text, uint32_t count, TimeRecord& out) {
  const std::optional<TimeRecord> time = parser_.ParseAnyField({text, count});
  // Without a number in any field, `out` keeps its former value.
  if (time) out = *time;
  return time.has_value();
}

std::u16string_view TimeFormatBase::Print(const TimeRecord& time) {
  PrintTime(parser_.Pattern(), time, printed_);
  return printed_;
}

}  // namespace qo::util::conv
