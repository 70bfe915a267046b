#include "host/time/TimeUnits.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

constexpr Fixed128 kHalf(0, uint64_t{1} << 63);
constexpr Fixed128 kLargestInteger(INT64_MAX, 0);

void Report(int32_t* status, int32_t error) {
  if (status) *status = MergeStatus(*status, error);
}

// How many of a small unit make a second, or how many seconds make a large one; 0 if unknown.
int64_t FactorOf(TimeUnit unit) {
  switch (unit) {
    case TimeUnit::Attosecond: return 1'000'000'000'000'000'000;
    case TimeUnit::Femtosecond: return 1'000'000'000'000'000;
    case TimeUnit::Picosecond: return 1'000'000'000'000;
    case TimeUnit::Nanosecond: return 1'000'000'000;
    case TimeUnit::HundredNanoseconds: return 10'000'000;
    case TimeUnit::Microsecond: return 1'000'000;
    case TimeUnit::Millisecond: return 1'000;
    case TimeUnit::Second: return 1;
    case TimeUnit::Minute: return 60;
    case TimeUnit::Hour: return 3'600;
    case TimeUnit::Day: return 86'400;
  }
  return 0;
}

}  // namespace

int32_t MergeStatus(int32_t first, int32_t second) noexcept {
  return first == 0 || (first > 0 && second < 0) ? second : first;
}

void RoundToInteger(Rounding mode, const Fixed128& max, const Fixed128& min, Fixed128& value,
                    int32_t* status) noexcept {
  const bool negative = value.IsNegative();
  const Fixed128 truncated = TruncatedSeconds(value);
  const Fixed128 removed = negative ? truncated - value : value - truncated;

  bool awayFromZero = false;
  switch (mode) {
    case Rounding::NearestEven:
      awayFromZero = removed > kHalf || (removed == kHalf && truncated.IsOdd());
      break;
    case Rounding::TowardZero: break;
    case Rounding::Up: awayFromZero = !negative && !removed.IsZero(); break;
    case Rounding::Down: awayFromZero = negative && !removed.IsZero(); break;
    default: Report(status, kStatusUnknownArgument);
  }
  value = truncated + (!awayFromZero ? 0 : negative ? -1 : 1);

  const bool wrapped = !negative && value.IsNegative();
  if (wrapped || value < min || value > max) Report(status, kStatusOverflow);
}

void ConvertUnit(UnitDirection direction, TimeUnit unit, Fixed128& value,
                 int32_t* status) noexcept {
  const Fixed128 factor = FactorOf(unit);
  if (factor.IsZero()) return Report(status, kStatusUnknownArgument);

  const bool isLargeUnit = unit > TimeUnit::Second;
  if (isLargeUnit == (direction == UnitDirection::ToSeconds)) {
    const bool negative = value.IsNegative();
    value *= factor;
    if (value.IsNegative() != negative) Report(status, kStatusOverflow);
  } else {
    value /= factor;
  }
}

int64_t ToIntegerInUnit(Fixed128 seconds, TimeUnit unit, Rounding mode, int32_t* status) noexcept {
  ConvertUnit(UnitDirection::FromSeconds, unit, seconds, status);
  RoundToInteger(mode, kLargestInteger, Fixed128::Min(), seconds, status);
  return seconds.GetWhole();
}

void RemainderBelowUnit(Fixed128 seconds, Fixed128& out, TimeUnit unit, int32_t* status) noexcept {
  if (unit == TimeUnit::Second) {
    out = Fixed128(0, seconds.GetFraction());
    return;
  }
  Fixed128 wholeUnits = ToIntegerInUnit(seconds, unit, Rounding::TowardZero, status);
  ConvertUnit(UnitDirection::ToSeconds, unit, wholeUnits, status);
  out = seconds - wholeUnits;
}

int64_t TruncatedSeconds(Fixed128 seconds) noexcept {
  return seconds.GetWhole() + (seconds.IsNegative() && seconds.GetFraction() != 0 ? 1 : 0);
}

double FractionOfSecond(Fixed128 seconds) noexcept {
  return Fixed128(0, seconds.GetFraction()).ToDouble();
}

int64_t RoundedWholeSeconds(Fixed128 seconds) noexcept {
  const int32_t step = IsBelowOne(FractionOfSecond(seconds)) ? 0 : seconds.IsNegative() ? -1 : 1;
  return (Fixed128(TruncatedSeconds(seconds)) + step).GetWhole();
}

double FractionBelowOne(Fixed128 seconds) noexcept {
  const double fraction = FractionOfSecond(seconds);
  return IsBelowOne(fraction) ? fraction : 0.0;
}

bool NearlyEqual(double a, double b, double absoluteTolerance) noexcept {
  const double epsilon =
      std::max(std::abs(a), std::abs(b)) * std::numeric_limits<double>::epsilon();
  return WithinTolerance(a, b, epsilon + absoluteTolerance);
}

bool WithinTolerance(double a, double b, double tolerance) noexcept {
  return std::abs(a - b) <= tolerance;
}

bool IsBelowOne(double value) noexcept { return value < 1.0 && !NearlyEqual(value, 1.0, 0.0); }
