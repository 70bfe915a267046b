#pragma once

#include <cstdint>

#include "host/time/Fixed128.h"

// Rounding a number of seconds, and expressing it in other units.
//
// Nothing here throws. Failures go to a status word: 0 is success, a positive value a warning and a
// negative one an error. The first error stays. A null status pointer drops them.

inline constexpr int32_t kStatusUnknownArgument = -50003;  // a unit or a rounding mode
inline constexpr int32_t kStatusOverflow = -50175;

enum class TimeUnit : uint32_t {
  Attosecond = 0x36CAD7B7,
  Femtosecond = 0x36CAD7BA,
  Picosecond = 0x36CAD7BD,
  Nanosecond = 0x36CAD7C0,
  HundredNanoseconds = 0x36CAD7C2,
  Microsecond = 0x36CAD7C3,
  Millisecond = 0x36CAD7C6,
  Second = 0x36CAD7C9,
  Minute = 0x36CAD7CB,
  Hour = 0x36CAD7CD,
  Day = 0x36CAD7CF,
};

enum class Rounding : uint32_t { NearestEven = 1, TowardZero = 2, Up = 3, Down = 4 };

enum class UnitDirection : uint32_t { ToSeconds = 1, FromSeconds = 2 };

// The graver of two statuses; of two alike, the first.
int32_t MergeStatus(int32_t first, int32_t second) noexcept;

// Rounds to a whole number; an overflow if that lies outside [min, max].
void RoundToInteger(Rounding mode, const Fixed128& max, const Fixed128& min, Fixed128& value,
                    int32_t* status) noexcept;
void ConvertUnit(UnitDirection direction, TimeUnit unit, Fixed128& value, int32_t* status) noexcept;

// The whole units in a number of seconds, and the seconds that are left over. The remainder below
// TimeUnit::Second is the fraction, which is never negative.
int64_t ToIntegerInUnit(Fixed128 seconds, TimeUnit unit, Rounding mode, int32_t* status) noexcept;
void RemainderBelowUnit(Fixed128 seconds, Fixed128& out, TimeUnit unit, int32_t* status) noexcept;

// Toward zero: -1.25 gives -1, and the fraction 0.75.
int64_t TruncatedSeconds(Fixed128 seconds) noexcept;
double FractionOfSecond(Fixed128 seconds) noexcept;
// The same, but a fraction that a double can hardly tell from 1 counts as a whole second.
int64_t RoundedWholeSeconds(Fixed128 seconds) noexcept;
double FractionBelowOne(Fixed128 seconds) noexcept;

// Apart by no more than one epsilon of the larger, plus the tolerance.
bool NearlyEqual(double a, double b, double absoluteTolerance) noexcept;
bool WithinTolerance(double a, double b, double tolerance) noexcept;
// Below 1 and not NearlyEqual to it.
bool IsBelowOne(double value) noexcept;
