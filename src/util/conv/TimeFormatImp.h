/*
 * Implements ITimeFormat once, in a base class from which the two final classes differ only by the
 * TimeRules they hand to it. Text goes to the parser, which owns the pattern, and times are
 * printed into a buffer that the object keeps. Parsing and printing both write to members, so two
 * threads must not use one object at the same time.
 */
#pragma once

#include <string>
#include <string_view>

#include "common/RefCounted.h"
#include "util/conv/ITimeFormat.h"
#include "util/conv/TimeParser.h"

namespace qo::util::conv {

// ITimeFormat under one set of rules.
class TimeFormatBase : public RefCounted<ITimeFormat> {
 public:
  void FormatInto(kbl::String& out, const TimeRecord& time) final { out = Print(time); }
  void ParseInto(TimeRecord& out, const kbl::String& text) final { out = Parse(text); }
  bool SetFormatMapped(const kbl::String& pattern, const TokenMap& tokens) final;
  bool SetFormat(const kbl::String& pattern) final;
  TimeRecord ParseChars(const char16_t* text, uint32_t count) final;
  TimeRecord Parse(const kbl::String& text) final { return parser_.Parse(text.View()); }
  kbl::String Format(const TimeRecord& time) final { return kbl::String(Print(time)); }
  bool TryParseChars(const char16_t* text, uint32_t count, TimeRecord& out) final;

 protected:
  explicit TimeFormatBase(TimePattern pattern);

 private:
  bool SetPattern(std::u16string_view pattern, std::u16string_view tokens);
  // The view returned points into printed_ and holds only until the next call.
  std::u16string_view Print(const TimeRecord& time);

  // Holds the only copy of the pattern here; printing fetches it through Pattern().
  TimeParser parser_;
  std::u16string printed_;  // kept for its capacity
};

class TimeFormatImp final : public TimeFormatBase {
 public:
  explicit TimeFormatImp(std::u16string_view pattern, std::u16string_view tokens = {})
      : TimeFormatBase({pattern, tokens, TimeRules::Current}) {}
};

namespace compatibility {

class TimeFormatImp_1_3 final : public TimeFormatBase {
 public:
  explicit TimeFormatImp_1_3(std::u16string_view pattern, std::u16string_view tokens = {})
      : TimeFormatBase({pattern, tokens, TimeRules::Version_1_3}) {}
};

}  // namespace compatibility
}  // namespace qo::util::conv
