/*
 * Checks time formatting in both directions: a pattern makes a formatter, which writes a
 * TimeRecord as text and reads such text back. Tables of pattern, text and record run through
 * ExpectWritten, ExpectRead and ExpectBothWays, which make a new formatter for each row, so that
 * no row depends on another. The factory is a parameter, so the same helpers serve both
 * CreateTimeFormat and CreateTimeFormat_1_3. The last tests keep one formatter and let allocations
 * fail around it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "support/Checks.h"
#include "support/Fault.h"
#include "util/conv/ITimeFormat.h"

namespace qo::util::conv {

// GoogleTest finds this through the namespace of its argument, so it has to stay outside the
// unnamed namespace below. The fields are printed as they are, without padding.
void PrintTo(const TimeRecord& time, std::ostream* out) {
  *out << time.year << '-' << time.month << '-' << time.day << ' ' << time.hour << ':'
       << time.minute << ':' << time.second << " + " << time.fraction;
}

namespace {

using namespace std::literals;
using test::Text;

constexpr const char16_t* kUsual = u"DD.MM.YYYY hh:mm:ss.ffffff";

constexpr TimeRecord June(double fraction = 0) { return {2009, 6, 1, 3, 4, 5, fraction}; }

// Year, month and day stay 0, which is also what reading leaves in fields that the pattern does
// not name.
constexpr TimeRecord Clock(int32_t hour, int32_t minute, int32_t second = 0, double fraction = 0) {
  return {0, 0, 0, hour, minute, second, fraction};
}

struct Case {
  const char16_t* pattern;
  std::u16string text;
  TimeRecord time;
};

using Cases = std::initializer_list<Case>;
using Factory = ITimeFormat* (*)(const kbl::String&);

void ExpectWritten(Cases cases, Factory create = CreateTimeFormat) {
  for (const auto& [pattern, text, time] : cases) {
    EXPECT_EQ(test::Utf8(Adopt(create(pattern))->Format(time).View()), test::Utf8(text))
        << test::Utf8(pattern);
  }
}

void ExpectRead(Cases cases, Factory create = CreateTimeFormat) {
  for (const auto& [pattern, text, time] : cases) {
    // A digit follows directly after the counted characters. A reader that ran past count would
    // take it into the last number, so that 05 became 057.
    const std::u16string followed = text + u"7";
    const auto count = static_cast<uint32_t>(text.size());
    EXPECT_EQ(Adopt(create(pattern))->ParseChars(followed.c_str(), count), time)
        << test::Utf8(text + u" as " + pattern);
  }
}

void ExpectBothWays(Cases cases, Factory create = CreateTimeFormat) {
  ExpectWritten(cases, create);
  ExpectRead(cases, create);
}

// A fraction of 0 is left out together with its point, so one pattern gives both 03:04:05.25 and
// 03:04:05. Trailing zeros are left out too.
TEST(TimeFormatTest, ReadsBackWhatItWrites) {
  ExpectBothWays({
      {kUsual, u"01.06.2009 03:04:05.25", June(0.25)},
      {kUsual, u"01.06.2009 03:04:05", June()},
      {u"M/D/YY  hh:mm:ss.ffffff", u"6/1/09  03:04:05.000001", June(0.000001)},
      {u"YYYY-MM-DDThh:mm:ss.ffffff", u"2009-06-01T03:04:05.3", June(0.3)},
      {u"YYYYMMDDhhmmssffffff", u"2009060103040525", June(0.25)},
      {u"YYYYMMDDhhmmssffffff", u"20090601030405", June()},
      {u"YYYYMMDD hhmmss.fff", u"20090601 030405.5", June(0.5)},
      {u"[hh:mm]", u"03:04", Clock(3, 4)},
      {u"DD. MM. YYYY", u"01. 06. 2009", {2009, 6, 1}},
      {u"hh : mm : ss", u"03 : 04 : 05", Clock(3, 4, 5)},
      {u"", u"", {}},
  });
}

// The text goes on after the missing fraction, so the reader has to pass over .fff and still keep
// the 5 that it has read as the second.
TEST(TimeFormatTest, KeepsTheSecondWhenAFractionInTheMiddleIsLeftOut) {
  const Case whole = {u"hh:mm:ss.fff DD.MM.YYYY", u"03:04:05 01.06.2009", June()};
  ExpectBothWays({whole}, CreateTimeFormat_1_3);
  ExpectRead({{u"YYYY-MM-DDThh:mm:ss.fffZ", u"2009-06-01T03:04:05Z", June()}});
  ExpectBothWays({
      whole,
      {whole.pattern, u"03:04:05.5 01.06.2009", June(0.5)},
      {u"ss.fff P", u"05 A", Clock(0, 0, 5)},
      {u"hh:mm:ss.fff PP", u"03:04:05 PM", Clock(15, 4, 5)},
      {u"hh:mm:ss.fffPP", u"03:04:05PM", Clock(15, 4, 5)},
  });
}

// 12 AM is hour 0, 12 PM stays 12, and 03:04PM becomes 15. The marker may also stand before the
// hour, as in PM 03:04, so the shift cannot rely on the hour being known when the marker is read.
TEST(TimeFormatTest, KnowsTheTwelveHourClock) {
  ExpectBothWays({
      {u"hh:mm PP", u"12:30 AM", Clock(0, 30)},
      {u"hh:mm PP", u"12:30 PM", Clock(12, 30)},
      {u"hh:mmPP", u"03:04PM", Clock(15, 4)},
      {u"h:mm Pp", u"11:00 Am", Clock(11, 0)},
      {u"h:mm p", u"11:00 p", Clock(23, 0)},
      {u"h:mm pppp", u"1:00 p.m.", Clock(13, 0)},
      {u"h:mm PPPP", u"1:00 A.M.", Clock(1, 0)},
      {u"PP hh:mm", u"PM 03:04", Clock(15, 4)},
      {u"PPhh", u"PM03", Clock(15, 0)},
      {u"hh:mm, PP", u"03:04, PM", Clock(15, 4)},
      {u"MM/DD hh:mm:ss PP YYYY", u"06/01 03:04:05 AM 2009", June()},
  });
  // PM adds 12 without checking the range, so 13 pm gives 25. A marker that is neither AM nor PM
  // leaves the hour alone.
  ExpectRead({{u"hh PP", u"13 pm", Clock(25, 0)}, {u"hh PP", u"12 XX", Clock(12, 0)}});
}

// Digits are cut, not rounded: 0.999999999999 gives 5.999 under fff and never turns into 6. The
// double just below 0.3 must still give 5.3, not 5.299. Twelve f write ten digits at most. A whole
// part in the fraction is ignored, so 7.25 adds .25, and NAN adds nothing.
TEST(TimeFormatTest, CutsAFractionWithoutLosingASecond) {
  ExpectWritten({
      {u"s.fff", u"5.123", June(0.1239)},
      {u"s.fff", u"5.120", June(0.1205)},
      {u"s.fff", u"5.12", June(0.12005)},
      {u"s.fff", u"5", June(0.00009)},
      {u"s.fff", u"5.3", June(std::nextafter(0.3, 0.0))},
      {u"s.fff", u"5.999", June(0.999999999999)},
      {u"s.ffffffffffff", u"5.9999999999", June(0.999999999999)},
      {u"s.ffffffffffff", u"5.123456789", June(0.123456789012)},
      {u"s.fff", u"5.25", June(7.25)},
      {u"s.fff", u"5", June(NAN)},
  });
}

// Padding goes before the sign, so year -5 fills YYYY as 00-5. The month is written as unsigned,
// which turns -1 into 4294967295. YY keeps the last two digits of 12345, but hh does not shorten
// 100.
TEST(TimeFormatTest, WritesFieldsOutOfRangeInFull) {
  ExpectWritten({
      {u"YYYY M", u"00-5 4294967295", {.year = -5, .month = -1}},
      {u"YY hh", u"45 100", {.year = 12345, .hour = 100}},
  });
}

TEST(TimeFormatTest, ReadsWhatItCanOfOtherTexts) {
  // YY takes 59 as 2059, 60 as 1960 and 100 as 2000, but 2009 as it stands. Repeated hours add up,
  // 3+4 giving 7, and the sum stops at INT32_MAX. Fields without a separator are split by width,
  // so hhmmss finds 3, 04 and 0 in " 3040".
  ExpectRead({
      {kUsual, u"1.6.2009 3:4:5.500", June(0.5)},
      {kUsual, u"01.06.2009 03:04:05.500000", June(0.5)},
      {kUsual, u"01.06.2009 03:04:05:500000", June(0.5)},
      {u"YYYY-MM-DDThh:mm:ss.ffffff", u"2009-06-01T03:04:05.000001", June(0.000001)},
      {u"hhhhhhhhhhh:mm", u"99999999999:04", Clock(INT32_MAX, 4)},
      {kUsual, u"01.06.2009", {2009, 6, 1}},
      {kUsual, u"01.06.2009 03:04:05\0\0"s, June()},
      {kUsual, u"01-06-2009T03:04:05,25+01:00", June(0.25)},
      {kUsual, u"01.06 03:04:05", {6, 0, 1, 3, 4, 5}},
      {u"hh:mm", u" 3:04", {}},
      {u"YY", u"59", {.year = 2059}},
      {u"YY", u"60", {.year = 1960}},
      {u"YY", u"100", {.year = 2000}},
      {u"YY", u"2009", {.year = 2009}},
      {u"h+h", u"3+4", Clock(7, 0)},
      {u"h+h P", u"99999999999+4 P", Clock(INT32_MAX, 0)},
      {u"hhmmss", u" 3040", Clock(3, 4)},
      {u"hhmmfff", u"03042509", Clock(3, 4, 0, 0.25)},
      {u"ssfff", u"051e3", Clock(0, 0, 5, 0.1)},
      // The low byte of U+2030 is the digit 0.
      {u"ssfff", u"5\u20302\u20305", Clock(0, 0, 5, 0.2)},
  });
}

TEST(TimeFormatTest, KeepsTheRulesOfOldConfigurations) {
  // Here YY writes all four digits, and P is a plain letter of the text.
  ExpectBothWays(
      {{u"DD.MM.YY hh:mm:ss", u"01.06.2009 03:04:05", June()}, {u"hhPmm", u"15P04", Clock(15, 4)}},
      CreateTimeFormat_1_3);
  // The short year stays 59, and of two hours the last one counts instead of their sum.
  ExpectRead({{u"YY", u"59", {.year = 59}}, {u"h+h", u"3+4", Clock(4, 0)}}, CreateTimeFormat_1_3);
}

TEST(TimeFormatTest, TakesTheLettersOfAnotherLanguage) {
  const TokenMap tokens = u"JMTSmsfaA_";
  const TimeFormatPtr format = Adopt(CreateTimeFormat(u"TT.MM.JJYY_S aa", tokens));
  EXPECT_EQ(Text(format->Format(June())), u"01.06.2009_3 am");
  EXPECT_TRUE(format->SetFormatMapped(u"SS", tokens));
  EXPECT_EQ(Text(format->Format(Clock(15, 0))), u"15");

  // The older formatter has no AM or PM, so the mapped a comes out as a letter.
  const TimeFormatPtr old = Adopt(CreateTimeFormat_1_3(u"JJaS", tokens));
  EXPECT_EQ(Text(old->Format(June())), u"2009a3");
  EXPECT_TRUE(old->SetFormat(u"YY"));
  EXPECT_EQ(Text(old->Format(June())), u"2009");
}

TEST(TimeFormatTest, KeepsItsPatternWhenMemoryRunsOut) {
  const kbl::String pattern = kUsual;
  const uint64_t faults = test::SweepFaults(test::Request::Allocation, [&](test::Fault& fault) {
    const TimeFormatPtr format = Adopt(CreateTimeFormat(u"hhmm"));
    // The formatter and the pattern string are made before this call, so that only the requests of
    // SetFormat can fail in it.
    const bool failed = fault.During([&] { format->SetFormat(pattern); }) != nullptr;
    EXPECT_EQ(failed, fault.HasStruck());
    // The round trip shows which pattern is in force: hhmm carries only 3 and 4, while the usual
    // pattern brings back all of June.
    EXPECT_EQ(format->Parse(format->Format(June())), failed ? Clock(3, 4) : June());
  });
  EXPECT_GT(faults, 0u);
}

TEST(TimeFormatTest, AllocatesNothingOnceItIsInUse) {
  const TimeFormatPtr format = Adopt(CreateTimeFormat(kUsual));
  kbl::String text = format->Format(June(0.25));
  TimeRecord time;
  test::Fault fault(test::Request::Allocation);
  fault.Around([&] {
    // The text already holds 22 characters from .25, and .75 needs just as many, so its buffer can
    // be used again.
    format->FormatInto(text, June(0.75));
    format->ParseInto(time, text);
  });
  EXPECT_FALSE(fault.HasStruck());
  EXPECT_EQ(time, June(0.75));
}

}  // namespace
}  // namespace qo::util::conv
