#pragma once

#include <compare>
#include <cstdint>
#include <ctime>

#include "host/time/Fixed128.h"

// The forms in which Windows and the C runtime keep a time.
struct SystemTime {
  uint16_t wYear, wMonth, wDayOfWeek, wDay, wHour, wMinute, wSecond, wMilliseconds;
};
enum class FileTime : uint64_t {};  // units of 100 ns since 1601-01-01
enum class TimeT : int64_t {};      // seconds since 1970-01-01 UTC

// The host's time value: seconds since 1904-01-01 00:00:00, in no particular time zone. Its layout
// is shared with the host.
//
// The calendar is the Gregorian one, continued backwards, except that the year 0 is a common year.
// Fields are not checked: a month outside 1 to 12 is January, day 0 is day 1, and any other excess
// carries over. Nothing here fails; the fields of a year outside 0 to 65535 are meaningless.
class Timestamp {
 public:
  static constexpr int64_t kSecondsFromYear0To1904 = 60'084'288'000;

  // The value that means "not set"; it equals Min().
  constexpr Timestamp() noexcept = default;
  constexpr explicit Timestamp(Fixed128 value) noexcept : value_(value) {}
  static constexpr Timestamp Min() noexcept { return Timestamp(Fixed128::Min()); }
  static constexpr Timestamp Max() noexcept { return Timestamp(Fixed128::Max()); }

  // Each of these is the setter for the same arguments.
  explicit Timestamp(double secondsSinceYear0) noexcept { SetFromDoubles(secondsSinceYear0, 0.0); }
  Timestamp(double wholeSinceYear0, double fraction) noexcept {
    SetFromDoubles(wholeSinceYear0, fraction);
  }
  Timestamp(int64_t seconds, double fraction) noexcept { Set(seconds, fraction); }
  Timestamp(int16_t year, int16_t month, int16_t day, int16_t hour, int16_t minute, int16_t second,
            int16_t ms, int16_t us, int16_t ns) noexcept {
    SetDateTime(year, month, day, hour, minute, second, ms, us, ns);
  }
  explicit Timestamp(const SystemTime& time) noexcept { FromSystemTime(time); }
  explicit Timestamp(FileTime time) noexcept { FromFileTime(static_cast<uint64_t>(time)); }
  explicit Timestamp(const std::tm& time) noexcept { FromTm(time); }
  explicit Timestamp(TimeT time) noexcept { FromTimeT(static_cast<int64_t>(time)); }
  explicit Timestamp(const char* dateText) noexcept { FromDateString(dateText); }

  constexpr auto operator<=>(const Timestamp&) const noexcept = default;
  constexpr bool IsSet() const noexcept { return *this != Timestamp(); }

  // As seconds since 1904.
  constexpr Fixed128 GetValue() const noexcept { return value_; }
  constexpr int64_t GetSeconds() const noexcept { return value_.GetWhole(); }
  constexpr uint64_t GetFractionBits() const noexcept { return value_.GetFraction(); }
  double ToDouble() const noexcept { return value_.ToDouble(); }
  // Within 2^-54 of the next second this rounds to 1.0.
  double GetFraction() const noexcept;
  // Takes only the fraction's part below 1.
  void Set(int64_t seconds, double fraction) noexcept;
  // A fraction outside [0, 1) moves the whole seconds.
  void SetFraction(double fraction) noexcept;

  // As seconds since 0000-01-01.
  double ToSecondsSinceYear0() const noexcept;
  double GetWholeSecondsSinceYear0() const noexcept;
  void SetFromDoubles(double wholeSinceYear0, double fraction) noexcept;
  void SetWholeSecondsSinceYear0(double seconds) noexcept;

  // As calendar fields. In the first form, with year and month both 0, `day` counts the days since
  // 0000-01-01.
  void SetDateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute,
                   int32_t second, double fraction) noexcept;
  void SetDateTime(int16_t year, int16_t month, int16_t day, int16_t hour, int16_t minute,
                   int16_t second, int16_t ms, int16_t us, int16_t ns) noexcept;
  void GetDateTime(uint16_t& year, uint16_t& month, uint16_t& day, uint16_t& hour, uint16_t& minute,
                   uint16_t& second, uint16_t& ms, uint16_t& us, uint16_t& ns) const noexcept;

  // In the other forms. A time_t and ToUtcFileTime take the timestamp for local time.
  void FromSystemTime(const SystemTime& time) noexcept;
  void ToSystemTime(SystemTime& time) const noexcept;
  void FromTm(const std::tm& time) noexcept;
  void ToTm(std::tm& time) const noexcept;
  // Changes nothing if the system has no local time for it.
  void FromTimeT(int64_t time) noexcept;
  int64_t ToTimeT() const noexcept;
  void FromFileTime(uint64_t ticks) noexcept;
  uint64_t ToFileTime() const noexcept;
  uint64_t ToUtcFileTime() const noexcept;

  // Days since 1899-12-30, to the second. A date that is not finite, or absurdly far off, gives a
  // timestamp that is not set.
  void FromOleDate(double date) noexcept;
  double ToOleDate() const noexcept;

  // The host's text "YYYYMMDDhhmmssmmmuuunnn", which may end anywhere. ToDateString writes its
  // first `length` characters, padded with NULs, and one more NUL.
  void FromDateString(const char* text) noexcept;
  void ToDateString(int32_t length, char* buffer) const noexcept;

  // The calendar itself.
  static int64_t SecondsSinceYear0(int32_t year, int32_t month, uint32_t day, uint32_t hour,
                                   uint32_t minute, uint32_t second) noexcept;
  static void SplitSecondsSinceYear0(int64_t seconds, int32_t& year, int32_t& month, int32_t& day,
                                     int32_t& hour, int32_t& minute, int32_t& second) noexcept;
  static constexpr int64_t MakeSeconds(int64_t days, int64_t hours, int64_t minutes,
                                       int64_t seconds) noexcept {
    return ((days * 24 + hours) * 60 + minutes) * 60 + seconds;
  }
  static constexpr double FractionFromMilliMicroNano(double ms, double us, double ns) noexcept {
    return ((ns * 0.001 + us) * 0.001 + ms) * 0.001;
  }
  // Truncates, and never carries into the second.
  static void SplitFraction(double fraction, uint16_t& ms, uint16_t& us, uint16_t& ns) noexcept;

 private:
  Fixed128 value_ = Fixed128::Min();
};

static_assert(sizeof(Timestamp) == 16);
