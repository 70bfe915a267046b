#pragma once

#include <cstdint>

#include "common/CountedPtr.h"
#include "qo/kbl/StringBase.h"
#include "util/conv/TimeRecord.h"

namespace qo::util::conv {

// The letters that a user writes in place of Y, M, D, h, m, s, f, p and P, in that order.
using TokenMap = kbl::String;

// Writes and reads times in one pattern, such as "DD.MM.YYYY hh:mm:ss.ffffff".
//
// A run of one of these letters stands for a field, anything else for itself:
//   Y M D h m s  a number, padded with zeros to the length of the run; "YY" is 1960 to 2059
//   f            the fraction of a second, cut to the length of the run, without trailing zeros
//   P p          AM or PM in that case ("P": A, "PP": AM, "pppp": a.m.); h then counts 1 to 12
//
// Text before the first field and after the last is not written, nor is a fraction of 0 and the
// text before it. A pattern in which a number directly follows another field is read by the lengths
// of its runs, any other by its separators.
//
// Every pattern and every text is accepted: a field that cannot be read is 0. Only a shortage of
// memory throws, and changes nothing. Parsing does not allocate.
class ITimeFormat {
 public:
  virtual uint32_t Release() = 0;
  virtual uint32_t AddRef() = 0;

  // Spares the allocation of Format if `out` has held a similar text.
  virtual void FormatInto(kbl::String& out, const TimeRecord& time) = 0;
  virtual void ParseInto(TimeRecord& out, const kbl::String& text) = 0;

  // Both return true. The usual letters keep their meaning unless `tokens` gives them another.
  virtual bool SetFormatMapped(const kbl::String& pattern, const TokenMap& tokens) = 0;
  virtual bool SetFormat(const kbl::String& pattern) = 0;

  virtual TimeRecord ParseChars(const char16_t* text, uint32_t count) = 0;
  virtual TimeRecord Parse(const kbl::String& text) = 0;
  virtual kbl::String Format(const TimeRecord& time) = 0;
  // As ParseChars into `out`; false, with `out` untouched, if no field of the pattern finds a
  // number in the text, so that it holds no time at all.
  virtual bool TryParseChars(const char16_t* text, uint32_t count, TimeRecord& out) = 0;

 protected:
  ~ITimeFormat() = default;
};

using TimeFormatPtr = CountedPtr<ITimeFormat>;

// The caller owns the one reference. All four throw std::bad_alloc.
ITimeFormat* CreateTimeFormat(const kbl::String& pattern);
ITimeFormat* CreateTimeFormat(const kbl::String& pattern, const TokenMap& tokens);

// With the rules of configurations up to version 1.3: P and p are ordinary text, and a year is
// written in full and read as it stands.
ITimeFormat* CreateTimeFormat_1_3(const kbl::String& pattern);
ITimeFormat* CreateTimeFormat_1_3(const kbl::String& pattern, const TokenMap& tokens);

}  // namespace qo::util::conv
