#include "util/conv/DecimalScanner.h"

#include <bit>
#include <limits>

#include "common/ParseInteger.h"
#include "qo/kbl/CText.h"
#include "util/conv/PowersOfTen.h"

namespace qo::util::conv {
namespace {

__extension__ using Uint128 = unsigned __int128;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr int32_t kMaxExponent = std::numeric_limits<double>::max_exponent10;
constexpr auto kMinExponent = -static_cast<int32_t>(kNegativePowers.size() * kLargeStep);
constexpr int32_t kMaxWrittenExponent = 340;
constexpr uint64_t kSmallestOf17Digits = 10'000'000'000'000'000;

// 1 if `kept` must go up to be rounded half to even. `dropped` is in units of 2^-64 of its last
// bit.
constexpr uint64_t RoundingOf(uint64_t kept, uint64_t dropped) noexcept {
  return dropped > (uint64_t{1} << 63) - (kept & 1);
}

// Free of branches that depend on the digits, which no processor could predict.
inline BinaryNumber Multiply(BinaryNumber a, BinaryNumber b) noexcept {
  const Uint128 product = Uint128{a.mantissa} * b.mantissa;
  const auto shift = static_cast<int32_t>(~product >> 127);
  const Uint128 normalised = product << shift;
  const auto high = static_cast<uint64_t>(normalised >> 64);
  const uint64_t rounded = high + RoundingOf(high, static_cast<uint64_t>(normalised));
  const int32_t exponent = a.exponent + b.exponent - shift;
  if (rounded == 0) [[unlikely]] {
    return {uint64_t{1} << 63, exponent + 1};
  }
  return {rounded, exponent};
}

// Drops 1 to 64 bits.
constexpr uint64_t ShiftRounded(uint64_t value, int32_t bits) noexcept {
  const uint64_t kept = value >> (bits - 1) >> 1;
  return kept + RoundingOf(kept, value << (64 - bits));
}

// The leading bit of the mantissa, and a carry of the rounding, add themselves to the exponent.
inline double Nearest(BinaryNumber number) noexcept {
  const int32_t field = number.exponent + 1021;
  if (field < 0) [[unlikely]] {
    return field < -53 ? 0.0 : std::bit_cast<double>(ShiftRounded(number.mantissa, 11 - field));
  }
  if (number.exponent > 1024) [[unlikely]] {
    return kInfinity;
  }
  return std::bit_cast<double>((static_cast<uint64_t>(field) << 52) +
                               ShiftRounded(number.mantissa, 11));
}

// significand x 10^exponent, by at most one large and one small power, in that order.
inline double Scale(uint64_t significand, int64_t exponent) noexcept {
  if (significand == 0 || exponent < kMinExponent) return 0.0;
  if (exponent > kMaxExponent) return kInfinity;

  BinaryNumber number = Normalised(significand);
  auto small = static_cast<size_t>(exponent);
  if (exponent < 0) {
    const size_t steps = (static_cast<size_t>(-exponent) + kLargeStep - 1) / kLargeStep;
    number = Multiply(number, kNegativePowers[steps - 1]);
    small += steps * kLargeStep;
  } else if (small >= kLargeStep) {
    number = Multiply(number, kLargePowers[(small + 1) / kLargeStep - 1]);
    small = (small + 1) % kLargeStep;
  }
  return Nearest(Multiply(number, kSmallPowers[small]));
}

// A place in a text, beyond whose end there are NULs.
template <typename Char>
class Cursor {
 public:
  explicit Cursor(std::basic_string_view<Char> text) noexcept
      : next_(text.data()), end_(next_ + text.size()) {}

  const Char* Position() const noexcept { return next_; }
  Char Peek() const noexcept { return next_ != end_ ? *next_ : Char(); }
  bool AtDigit() const noexcept { return next_ != end_ && IsDigit(*next_); }
  uint32_t TakeDigit() noexcept { return static_cast<uint32_t>(*next_++) - '0'; }

  // Passes over the next character if it is one of these, none of which is NUL.
  template <typename... Chars>
  bool Take(Chars... chars) noexcept {
    const Char ch = Peek();
    const bool found = (0 | ... | (ch == chars));
    next_ += found;
    return found;
  }

  bool TakeExponentLetter() noexcept { return Take('e', 'E', 'd', 'D'); }

  void SkipSpace() noexcept {
    while (IsSpace(Peek())) ++next_;
  }

  // Whether there were any.
  bool SkipDigits() noexcept {
    const Char* first = next_;
    while (AtDigit()) ++next_;
    return next_ != first;
  }

 private:
  const Char* next_;
  const Char* end_;
};

// The number significand x 10^exponent, as it is put together.
struct Decimal {
  uint64_t significand = 0;
  int64_t exponent = 0;

  // Returns how many of the digits found room in the significand.
  template <typename Char>
  int64_t AppendDigits(Cursor<Char>& text) noexcept {
    const Char* first = text.Position();
    while (text.AtDigit() && significand < kSmallestOf17Digits) {
      significand = significand * 10 + text.TakeDigit();
    }
    return text.Position() - first;
  }

  template <typename Char>
  bool ReadWhole(Cursor<Char>& text) noexcept {
    const bool found = AppendDigits(text) > 0;
    for (; text.AtDigit(); text.TakeDigit()) ++exponent;
    return found;
  }

  template <typename Char>
  bool ReadFraction(Cursor<Char>& text) noexcept {
    const int64_t count = AppendDigits(text);
    exponent -= count;
    text.SkipDigits();
    return count > 0;
  }

  // An exponent beyond all doubles stands alone: no number of digits can make up for it.
  template <typename Char>
  void ReadExponent(Cursor<Char>& text) noexcept {
    const bool negative = text.Peek() == '-';
    text.Take('+', '-', ' ');
    int64_t written = 0;
    while (text.AtDigit() && written <= kMaxWrittenExponent) {
      written = written * 10 + text.TakeDigit();
    }
    if (written > kMaxWrittenExponent) exponent = 0;
    exponent += negative ? -written : written;
  }

  double Value() const noexcept {
    return exponent < -kMaxWrittenExponent ? 0.0 : Scale(significand, exponent);
  }
};

template <typename Char>
double Scan(Cursor<Char> text, Char point) noexcept {
  text.SkipSpace();
  const bool negative = text.Peek() == '-';
  text.Take('+', '-');

  Decimal number;
  bool hasDigits = number.ReadWhole(text);
  if (text.Take('.', point)) hasDigits |= number.ReadFraction(text);
  if (!hasDigits) return 0.0;
  if (text.TakeExponentLetter()) number.ReadExponent(text);
  // Signs come in no order, and a branch on one would cost as much as all the rest.
  return std::bit_cast<double>(std::bit_cast<uint64_t>(number.Value()) | uint64_t{negative} << 63);
}

const char16_t* FindEndOfNumber(Cursor<char16_t> text) noexcept {
  const char16_t* start = text.Position();
  text.SkipSpace();
  text.Take('+', '-');
  bool hasDigits = text.SkipDigits();
  if (text.Take('.')) hasDigits |= text.SkipDigits();
  if (!hasDigits) return start;

  const char16_t* endOfMantissa = text.Position();
  if (!text.TakeExponentLetter()) return endOfMantissa;
  text.Take('+', '-');
  return text.SkipDigits() ? text.Position() : endOfMantissa;
}

}  // namespace

double WideStringToDouble(const char16_t* text) noexcept { return ScanDouble(kbl::ViewOf(text)); }

double ScanDouble(const char* text) noexcept { return Scan(Cursor(kbl::ViewOf(text)), '.'); }

double ScanDouble(std::u16string_view text, char16_t point) noexcept {
  return Scan(Cursor(text), point);
}

double ScanFraction(std::u16string_view text) noexcept {
  Cursor cursor(text);
  Decimal number;
  number.ReadFraction(cursor);
  return number.Value();
}

double WideStringToDoubleEnd(const char16_t* text, const char16_t** end) noexcept {
  const std::u16string_view view = kbl::ViewOf(text);
  if (end) *end = FindEndOfNumber(Cursor(view));
  return ScanDouble(view);
}

double DigitsToDouble(const uint8_t* digits, uint32_t count, int32_t exponent) noexcept {
  uint64_t significand = 0;
  for (uint32_t i = 0; digits && i < count; ++i) significand = significand * 10 + digits[i];
  return Scale(significand, exponent);
}

}  // namespace qo::util::conv
