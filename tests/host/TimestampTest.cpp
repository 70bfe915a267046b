/*
 * Checks Timestamp against independent references: the chrono calendar, literal digit strings and
 * known epoch values. Split and TextOf turn a result into calendar fields or digits, so that a
 * failure prints something readable. The tests share no state, and besides round trips they pin
 * down what odd input gives, such as impossible months or NAN.
 */
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cmath>
#include <string>

#include "host/time/Timestamp.h"

namespace {

using Fields = std::array<int32_t, 6>;

Fields Split(int64_t seconds) {
  Fields f;
  Timestamp::SplitSecondsSinceYear0(seconds, f[0], f[1], f[2], f[3], f[4], f[5]);
  return f;
}

std::string TextOf(const Timestamp& time, int32_t length = 23) {
  char text[32];
  time.ToDateString(length, text);
  return text;
}

TEST(TimestampTest, TheCalendarIsThatOfChronoButForOneLeapDay) {
  namespace chrono = std::chrono;
  const chrono::sys_days origin = chrono::year(0) / 1 / 1;
  const chrono::sys_days missing = chrono::year(0) / 2 / 29;
  const chrono::sys_days end = chrono::year(2500) / 1 / 1;
  for (chrono::sys_days day = chrono::year(-801) / 1 / 1; day < end; ++day) {
    if (day == missing) continue;
    const chrono::year_month_day date = day;
    const int32_t year = static_cast<int32_t>(date.year());
    const auto month = static_cast<int32_t>(static_cast<uint32_t>(date.month()));
    const auto dayOfMonth = static_cast<uint32_t>(date.day());
    // Days after the missing 29 February count one less than in chrono: 1 March of year 0 is day
    // 60 there and 59 here. Days before the origin are negative, so the last second of year -1 is
    // -86400 + 86399 = -1.
    const int64_t seconds = (int64_t{(day - origin).count()} - (day > missing)) * 86400 + 86399;
    ASSERT_EQ(Timestamp::SecondsSinceYear0(year, month, dayOfMonth, 23, 59, 59), seconds);
    ASSERT_EQ(Split(seconds), (Fields{year, month, static_cast<int32_t>(dayOfMonth), 23, 59, 59}));
  }
}

TEST(TimestampTest, TakesAnyFields) {
  Timestamp time;
  EXPECT_FALSE(time.IsSet());
  // With a month outside 1 to 12 the day acts as an offset from 1 January, so day 0 of month 13 is
  // 1 January 1904, where the value is zero. Of 1.75 just the .75 is kept, while SetFraction below
  // accepts 1.25 whole.
  time.SetDateTime(1904, 13, 0, 0, 0, 0, 1.75);
  EXPECT_EQ(time.GetValue(), Fixed128(0, 0xC000000000000000));
  time.SetFraction(1.25);
  EXPECT_EQ(time.ToDouble(), 1.25);
  time.SetWholeSecondsSinceYear0(7);
  EXPECT_EQ(time.ToSecondsSinceYear0(), 7.25);
  time.SetDateTime(0, 0, 30000, 0, 0, 1, 0.5);
  EXPECT_EQ(time.GetWholeSecondsSinceYear0(), 30000 * 86400.0 + 1);

  // Meaningless, but neither undefined nor slow.
  for (const Timestamp extreme : {Timestamp::Min(), Timestamp::Max()}) {
    EXPECT_EQ(TextOf(extreme).size(), 23u);
    EXPECT_TRUE(std::isfinite(extreme.ToOleDate()));
  }
  // Digits are cut, not rounded: a fraction just below 1 gives 999 milliseconds.
  EXPECT_EQ(TextOf(Timestamp(Fixed128(0, UINT64_MAX)), 17), "19040101000000999");
}

TEST(TimestampTest, ReadsAndWritesTheHostsText) {
  // Missing fields take their lowest value, and whatever follows the 14th digit is a decimal
  // fraction of a second, so a 15th digit of 5 means half a second.
  const std::pair<const char*, const char*> cases[] = {
      {"2009060112", "20090601120000000000000"},
      {"200906011234565", "20090601123456500000000"},
      {"20090601123456062500", "20090601123456062500000"},
      {"2009", "20090101000000000000000"},
      {"-0010601", "00000101000000000000000"},
      {"", "00000101000000000000000"},
  };
  for (const auto& [text, written] : cases) EXPECT_EQ(TextOf(Timestamp(text)), written) << text;
  EXPECT_EQ(TextOf(Timestamp("20090601"), 6), "200906");
  EXPECT_EQ(TextOf(Timestamp("20090601"), 30).size(), 23u);
}

TEST(TimestampTest, ConvertsOleDates) {
  // Day 0 is 30 December 1899. The fraction counts forward in time even on negative dates, so
  // -1.25 is one day earlier, at 06:00.
  const std::pair<double, const char*> cases[] = {
      {0.0, "18991230000000"},     {2.25, "19000101060000"},    {-1.25, "18991229060000"},
      {36585.5, "20000229120000"}, {-657434, "01000101000000"},
  };
  Timestamp time;
  for (const auto& [date, text] : cases) {
    time.FromOleDate(date);
    EXPECT_EQ(TextOf(time, 14), text);
    EXPECT_EQ(time.ToOleDate(), date);
  }
  // 0.4 seconds before midnight rounds up to the next day instead of being cut to 23:59:59.
  time.FromOleDate(1 - 0.4 / 86400);
  EXPECT_EQ(TextOf(time, 14), "18991231000000");
  time.FromOleDate(NAN);
  EXPECT_FALSE(time.IsSet());
}

TEST(TimestampTest, ConvertsTheFormsOfTheSystem) {
  constexpr uint64_t kTicksOf1970 = 116'444'736'000'000'000;
  EXPECT_EQ(TextOf(Timestamp(FileTime{kTicksOf1970 + 2'500'000}), 17), "19700101000000250");
  EXPECT_EQ(Timestamp(FileTime{kTicksOf1970 + 1'234'567}).ToFileTime(), kTicksOf1970 + 1'234'567);

  const Timestamp time(2009, 1, 2, 3, 4, 5, 500, 0, 0);
  SystemTime systemTime;
  time.ToSystemTime(systemTime);
  EXPECT_EQ(systemTime.wDay, 2);
  EXPECT_EQ(Timestamp(systemTime), time);

  std::tm tm;
  time.ToTm(tm);
  EXPECT_EQ((std::array{tm.tm_year, tm.tm_mon}), (std::array{109, 0}));
  EXPECT_EQ(Timestamp(tm).GetValue(), time.GetSeconds());

  // Whatever the time zone, it is less than a day from UTC.
  const uint64_t ticksPerDay = 864'000'000'000;
  EXPECT_NEAR(static_cast<double>(time.ToTimeT()), 1230865445, 86400);
  // In winter and in summer: the tests run in a zone with summer time.
  for (const int64_t inLocalTime : {1230865445, 1246417200}) {
    EXPECT_EQ(Timestamp(TimeT{inLocalTime}).ToTimeT(), inLocalTime);
  }
  // The difference is unsigned but may be negative; adding a day before the comparison brings it
  // back from a wrap.
  EXPECT_LT(time.ToUtcFileTime() - time.ToFileTime() + ticksPerDay, 2 * ticksPerDay);
  EXPECT_FALSE(Timestamp(TimeT{-1}).IsSet());
}

}  // namespace
