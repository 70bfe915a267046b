/*
 * Converts a count of seconds since 1904 to and from calendar fields, system time structures, OLE
 * dates and digit text. Setters that start from fields meet in SetDateTime, which makes a day
 * number of them and stores the result through Set; the way back runs through GetDateTime,
 * SplitSecondsSinceYear0 and SplitFraction. Two day counts exist side by side: the true Gregorian
 * one, in which the formulas work, and the class's own, one day behind it from March of the year 0
 * on. Seconds are counted in the second, OLE dates in the first.
 */
#include "host/time/Timestamp.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <string_view>

#include "common/ParseInteger.h"
#include "host/time/TimeUnits.h"
#include "host/values/ConvertNumber.h"
#include "platform/LocalTime.h"
#include "qo/kbl/CText.h"

namespace {

constexpr int64_t kSecondsPerDay = 86'400;
constexpr int64_t kDaysPer400Years = 146'097;
constexpr double kYear0To1904 = Timestamp::kSecondsFromYear0To1904;
// This is day 584,753 of the class's own count; the Gregorian count has 584,754.
constexpr int64_t kSecondsFromYear0To1601 = 50'522'659'200;
constexpr uint64_t kTicksPerSecond = 10'000'000;
// A day in the true Gregorian count, so it goes with GregorianDate and GregorianFirstOfMonth
// directly, without FromGregorianDay or ToGregorianDay.
constexpr int64_t kGregorianDayOfOleZero = 693'959;
constexpr int32_t kTmBaseYear = 1900;
constexpr int16_t kLastTextYear = 9999;

// The true Gregorian calendar, in days since 0000-01-01. Its years are taken to begin on the first
// of March, which puts the leap day last and makes the month lengths follow a formula.

struct Date {
  int64_t year;
  int32_t month;
  int32_t day;
};

constexpr int64_t kFirstOfMarch0 = 60;

// Rounds down for a positive b, where plain division rounds toward zero: -1 over 4 gives 0 - 1 =
// -1. Days and years before the year 0 depend on it.
constexpr int64_t FloorDivide(int64_t a, int64_t b) { return a / b - (a % b < 0 ? 1 : 0); }

// The leap day of the year 4 ends the March year 3, so it first counts for year 4: 4 * 365 + 1 =
// 1461.
constexpr int64_t DaysBeforeMarchYear(int64_t year) {
  return year * 365 + FloorDivide(year, 4) - FloorDivide(year, 100) + FloorDivide(year, 400);
}

// Gives 0, 31, 61 and 92 for March to June. The truncating division spreads the months of 30 and
// 31 days; February comes last, so its length never matters here.
constexpr int32_t DaysBeforeMonth(int32_t monthsSinceMarch) {
  return (153 * monthsSinceMarch + 2) / 5;
}

// January and February belong to the March year before. January 1904 gives 60 + 695,055 + 306 =
// 695,421.
int64_t GregorianFirstOfMonth(int64_t year, int32_t month) {
  return kFirstOfMarch0 + DaysBeforeMarchYear(month < 3 ? year - 1 : year) +
         DaysBeforeMonth((month + 9) % 12);
}

Date GregorianDate(int64_t day) {
  day -= kFirstOfMarch0;
  // Day 365 shows why the next line is needed: 146,000 / 146,097 gives 0, yet only 365 days
  // precede the March year 1, so the year must become 1.
  int64_t year = FloorDivide(day * 400, kDaysPer400Years);  // right, or one short
  if (DaysBeforeMarchYear(year + 1) <= day) ++year;
  const auto dayOfYear = static_cast<int32_t>(day - DaysBeforeMarchYear(year));
  // The inverse of DaysBeforeMonth: day 306 gives 1532 / 153 = 10, which is January, and 306 - 306
  // + 1 makes it the first.
  const int32_t monthsSinceMarch = (5 * dayOfYear + 2) / 153;
  const int32_t month = (monthsSinceMarch + 2) % 12 + 1;
  return {month < 3 ? year + 1 : year, month, dayOfYear - DaysBeforeMonth(monthsSinceMarch) + 1};
}

// Our calendar lacks the 29th of February of the year 0.
constexpr int64_t FromGregorianDay(int64_t day) { return day >= kFirstOfMarch0 ? day - 1 : day; }
// Day 59 is the first of March in our count and 60 in the Gregorian one; day 58, the 28th of
// February, is the same in both.
constexpr int64_t ToGregorianDay(int64_t day) { return day >= kFirstOfMarch0 - 1 ? day + 1 : day; }

struct Fields {
  explicit Fields(const Timestamp& time) {
    time.GetDateTime(year, month, day, hour, minute, second, ms, us, ns);
  }
  uint16_t year, month, day, hour, minute, second, ms, us, ns;
};

template <typename Integer>
int16_t Field(Integer value) {
  return static_cast<int16_t>(value);
}

}  // namespace

// The calendar

int64_t Timestamp::SecondsSinceYear0(int32_t year, int32_t month, uint32_t day, uint32_t hour,
                                     uint32_t minute, uint32_t second) noexcept {
  // Only the first of the month is converted, and the days are added in our own calendar. The 29th
  // of February of the year 0 thus becomes 31 + 28 = 59, the first of March.
  const int64_t first = GregorianFirstOfMonth(year, month >= 1 && month <= 12 ? month : 1);
  return MakeSeconds(FromGregorianDay(first) + std::max(day, 1u) - 1, hour, minute, second);
}

void Timestamp::SplitSecondsSinceYear0(int64_t seconds, int32_t& year, int32_t& month, int32_t& day,
                                       int32_t& hour, int32_t& minute, int32_t& second) noexcept {
  const Date date = GregorianDate(ToGregorianDay(FloorDivide(seconds, kSecondsPerDay)));
  // A C++ remainder takes the sign of the dividend, hence the added day: -1 second falls on day -1
  // with a time of 86,399, or 23:59:59.
  const auto time =
      static_cast<int32_t>((seconds % kSecondsPerDay + kSecondsPerDay) % kSecondsPerDay);
  year = static_cast<int32_t>(date.year);
  month = date.month;
  day = date.day;
  hour = time / 3600;
  minute = time / 60 % 60;
  second = time % 60;
}

void Timestamp::SplitFraction(double fraction, uint16_t& ms, uint16_t& us, uint16_t& ns) noexcept {
  // Each round moves three decimal digits in front of the point and takes them off: 0.0625 gives
  // 62, then 500, then 0.
  for (uint16_t* digits : {&ms, &us, &ns}) {
    fraction *= 1000;
    *digits = ConvertNumber<uint16_t>(fraction);
    fraction -= *digits;
  }
  // GetFraction can return 1.0, which yields 1000, 0 and 0 above. The limit makes that 999 ms
  // instead of a field of four digits.
  ms = std::min<uint16_t>(ms, 999);
}

// Seconds

double Timestamp::GetFraction() const noexcept { return FractionOfSecond(value_); }

// The seconds stay an integer all the way; a double would hold them exactly only up to 2^53.
void Timestamp::Set(int64_t seconds, double fraction) noexcept {
  value_ = Fixed128(seconds, Fixed128::FromDouble(fraction).GetFraction());
}

void Timestamp::SetFraction(double fraction) noexcept {
  value_ = Fixed128::FromDoubles(static_cast<double>(GetSeconds()), fraction);
}

// One double for both parts costs precision: around the year 2000 the sum is near 6.3e10, where
// neighbouring doubles lie 2^-17 s, about 8 microseconds, apart.
double Timestamp::ToSecondsSinceYear0() const noexcept { return ToDouble() + kYear0To1904; }

double Timestamp::GetWholeSecondsSinceYear0() const noexcept {
  return static_cast<double>(GetSeconds()) + kYear0To1904;
}

void Timestamp::SetFromDoubles(double wholeSinceYear0, double fraction) noexcept {
  value_ = Fixed128::FromDoubles(wholeSinceYear0 - kYear0To1904, fraction);
}

// Keeps the present fraction by adding its bits back. A fraction in `seconds` is added to it, so
// 0.5 and a kept 0.75 carry into the next second.
void Timestamp::SetWholeSecondsSinceYear0(double seconds) noexcept {
  value_ = Fixed128::FromDouble(seconds - kYear0To1904) + Fixed128(0, GetFractionBits());
}

// Calendar fields

void Timestamp::SetDateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                            int32_t second, double fraction) noexcept {
  // A count of days is already in our own calendar, so it skips the Gregorian conversion. Its sign
  // survives, and -1 is the day before 0000-01-01.
  const int64_t sinceYear0 =
      year == 0 && month == 0
          ? MakeSeconds(day, hour, minute, second)
          : SecondsSinceYear0(year, month, static_cast<uint32_t>(day), static_cast<uint32_t>(hour),
                              static_cast<uint32_t>(minute), static_cast<uint32_t>(second));
  Set(sinceYear0 - kSecondsFromYear0To1904, fraction);
}

void Timestamp::SetDateTime(int16_t year, int16_t month, int16_t day, int16_t hour, int16_t minute,
                            int16_t second, int16_t ms, int16_t us, int16_t ns) noexcept {
  SetDateTime(year, month == 0 ? 1 : month, day, hour, minute, second,  // never a count of days
              FractionFromMilliMicroNano(ms, us, ns));
}

void Timestamp::GetDateTime(uint16_t& year, uint16_t& month, uint16_t& day, uint16_t& hour,
                            uint16_t& minute, uint16_t& second, uint16_t& ms, uint16_t& us,
                            uint16_t& ns) const noexcept {
  // Near Max() the sum would overflow a signed integer, which is undefined; the offset is then
  // left out.
  const bool fits = GetSeconds() <= INT64_MAX - kSecondsFromYear0To1904;
  std::array<int32_t, 6> f;
  SplitSecondsSinceYear0(GetSeconds() + (fits ? kSecondsFromYear0To1904 : 0), f[0], f[1], f[2],
                         f[3], f[4], f[5]);
  const std::array out = {&year, &month, &day, &hour, &minute, &second};
  for (size_t i = 0; i < out.size(); ++i) *out[i] = static_cast<uint16_t>(f[i]);
  SplitFraction(GetFraction(), ms, us, ns);
}

// The forms of the system

void Timestamp::FromSystemTime(const SystemTime& time) noexcept {
  SetDateTime(Field(time.wYear), Field(time.wMonth), Field(time.wDay), Field(time.wHour),
              Field(time.wMinute), Field(time.wSecond), Field(time.wMilliseconds), 0, 0);
}

void Timestamp::ToSystemTime(SystemTime& time) const noexcept {
  const Fields f(*this);
  // The 0 is the day of the week, which is not computed. Microseconds and nanoseconds are dropped.
  time = {f.year, f.month, 0, f.day, f.hour, f.minute, f.second, f.ms};
}

void Timestamp::FromTm(const std::tm& time) noexcept {
  // Widening to 64 bits first keeps the additions from overflowing an int. A tm counts months from
  // 0.
  SetDateTime(Field(int64_t{time.tm_year} + kTmBaseYear), Field(int64_t{time.tm_mon} + 1),
              Field(time.tm_mday), Field(time.tm_hour), Field(time.tm_min), Field(time.tm_sec), 0,
              0, 0);
}

void Timestamp::ToTm(std::tm& time) const noexcept {
  const Fields f(*this);
  // Leaves tm_wday, tm_yday and tm_isdst at 0, since only the six fields below are set.
  time = {};
  time.tm_year = f.year - kTmBaseYear;
  time.tm_mon = f.month - 1;
  time.tm_mday = f.day;
  time.tm_hour = f.hour;
  time.tm_min = f.minute;
  time.tm_sec = f.second;
}

void Timestamp::FromTimeT(int64_t time) noexcept {
  if (const auto local = platform::ToLocalTime(time)) FromTm(*local);
}

int64_t Timestamp::ToTimeT() const noexcept {
  std::tm local;
  ToTm(local);
  return platform::FromLocalTime(local);
}

void Timestamp::FromFileTime(uint64_t ticks) noexcept {
  // Splitting the ticks as integers comes first, because a 64-bit tick count may not fit a double
  // exactly. 15,000,000 ticks become 1 second and 0.5.
  SetFromDoubles(static_cast<double>(ticks / kTicksPerSecond + kSecondsFromYear0To1601),
                 static_cast<double>(ticks % kTicksPerSecond) / kTicksPerSecond);
}

uint64_t Timestamp::ToFileTime() const noexcept {
  const uint64_t since1601 =
      static_cast<uint64_t>(GetSeconds()) + (kSecondsFromYear0To1904 - kSecondsFromYear0To1601);
  // The 0.5 rounds to the nearest tick. A fraction that rounds up to 10,000,000 ticks simply
  // carries into the next second through the sum.
  return since1601 * kTicksPerSecond + static_cast<uint64_t>(GetFraction() * kTicksPerSecond + 0.5);
}

uint64_t Timestamp::ToUtcFileTime() const noexcept {
  return platform::LocalTicksToUtc(ToFileTime());
}

// In an OLE date the time of day always leads away from zero: -1.25 is six o'clock on day -1.

void Timestamp::FromOleDate(double date) noexcept {
  constexpr double kHalfSecond = 0.5 / kSecondsPerDay;
  // Written as a negation so that NaN, for which every comparison is false, is caught too.
  if (!(std::abs(date) < INT32_MAX)) {
    *this = Timestamp();
    return;
  }
  double days = 0;
  // Half a second away from zero turns the later truncation into rounding. For -1.25 this leaves
  // day -1 and 21,600.5 seconds, cut to 21,600, six o'clock.
  const double time = std::abs(std::modf(date + (date < 0 ? -kHalfSecond : kHalfSecond), &days));
  const Date day = GregorianDate(static_cast<int64_t>(days) + kGregorianDayOfOleZero);
  SetDateTime(Field(day.year), day.month, day.day, 0, 0,
              static_cast<int32_t>(time * kSecondsPerDay), 0.0);
}

double Timestamp::ToOleDate() const noexcept {
  const Fields f(*this);
  const auto days = static_cast<double>(GregorianFirstOfMonth(f.year, f.month) + f.day - 1 -
                                        kGregorianDayOfOleZero);
  const double time =
      static_cast<double>(MakeSeconds(0, f.hour, f.minute, f.second)) / kSecondsPerDay;
  // Mirrors FromOleDate: day -1 at six o'clock is -1 - 0.25 = -1.25.
  return days < 0 ? days - time : days + time;
}

// The host's text

void Timestamp::FromDateString(const char* text) noexcept {
  constexpr size_t kFractionWidth = 3;
  std::string_view rest = qo::kbl::ViewOf(text);
  // Cuts the next `width` characters off `rest`; the width must not exceed the 4 digits of the
  // buffer. A fraction field is parsed with its zeros, so "5" means 500, while other fields use
  // just the characters present.
  const auto take = [&](size_t width) {
    char digits[4] = {'0', '0', '0', '0'};  // a fraction that ends early ends in zeros
    const size_t length = rest.copy(digits, width);
    rest.remove_prefix(length);
    return ParseInteger<int16_t>(std::string_view(digits, width == kFractionWidth ? width : length))
        .value;
  };

  int16_t year = take(4);
  // A sign in the text can make the year negative. The remaining text is then discarded as well.
  if (year < 0) {
    year = 0;
    rest = {};
  }
  // Declarators are evaluated from left to right, so the fields come off in text order. As
  // arguments of one call their order would be unspecified.
  const int16_t month = take(2), day = take(2), hour = take(2), minute = take(2), second = take(2);
  const int16_t ms = take(kFractionWidth), us = take(kFractionWidth), ns = take(kFractionWidth);
  SetDateTime(year, month, day, hour, minute, second, ms, us, ns);
}

void Timestamp::ToDateString(int32_t length, char* buffer) const noexcept {
  if (length < 0) return;
  const Fields f(*this);
  char text[64];
  // The upper limit keeps the year at four digits and the later fields in their places: 12000 is
  // written as 9999.
  std::snprintf(text, sizeof text, "%04d%02d%02d%02d%02d%02d%03d%03d%03d",
                std::clamp<int16_t>(Field(f.year), 0, kLastTextYear), f.month, f.day, f.hour,
                f.minute, f.second, f.ms, f.us, f.ns);
  // The buffer must hold length + 1 characters; the sum is 64 bits wide so that INT32_MAX does not
  // overflow. Filling first supplies both the padding and the final NUL, which the copy never
  // reaches.
  std::fill_n(buffer, int64_t{length} + 1, '\0');
  std::string_view(text).copy(buffer, static_cast<size_t>(length));
}
