#include "util/conv/DecimalScanner.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>
#include <utility>

#include "common/ParseInteger.h"
#include "qo/kbl/CText.h"
#include "util/conv/PowersOfTen.h"

namespace qo::util::conv {
namespace {

__extension__ using Uint128 = unsigned __int128;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr int32_t kMaxExponent = std::numeric_limits<double>::max_exponent10;
constexpr auto kMinExponent = -static_cast<int32_t>(kNegativePowers.size() * kLargeStep);
constexpr int32_t kMinBinaryExponent = std::numeric_limits<double>::min_exponent;
constexpr int32_t kMaxWrittenExponent = 340;
constexpr uint64_t kSmallestOf17Digits = 10'000'000'000'000'000;

// 1 if `kept` must go up to be rounded half to even. `dropped` is in units of 2^-64 of its last
// bit.
constexpr uint64_t RoundingOf(uint64_t kept, uint64_t dropped) noexcept {
  return dropped > (uint64_t{1} << 63) - (kept & 1);
}

constexpr BinaryNumber Multiply(BinaryNumber a, BinaryNumber b) noexcept {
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

// The leading one of the 53 bits, and a carry beyond it, add themselves to the exponent field.
constexpr double Assemble(uint64_t bits53, int32_t exponent) noexcept {
  return std::bit_cast<double>((static_cast<uint64_t>(exponent - kMinBinaryExponent) << 52) +
                               bits53);
}

constexpr double Nearest(BinaryNumber number) noexcept {
  if (number.exponent > std::numeric_limits<double>::max_exponent) return kInfinity;
  const int32_t exponent = std::max(number.exponent, kMinBinaryExponent);
  const int32_t dropped = 11 + exponent - number.exponent;  // more for a subnormal number
  return dropped > 64 ? 0.0 : Assemble(ShiftRounded(number.mantissa, dropped), exponent);
}

// significand x 10^exponent, by at most one large and one small power, in that order.
double ScaleInSteps(uint64_t significand, int64_t exponent) noexcept {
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

// 10^-1 to 10^-28: both steps of ScaleInSteps in one.
constexpr auto kReciprocals = [] {
  std::array<BinaryNumber, kLargeStep> powers{};
  for (size_t i = 0; i < kLargeStep; ++i) {
    powers[i] = Multiply(kNegativePowers[0], kSmallPowers[kLargeStep - 1 - i]);
  }
  return powers;
}();

// The same bits as ScaleInSteps, but sooner for a number with a few decimals. One product, not
// rounded, is within 5 of the mantissa that the steps give. So it leads to the same double unless
// the 11 bits to be dropped are about a half.
inline double Scale(uint64_t significand, int64_t exponent) noexcept {
  const auto index = static_cast<size_t>(-exponent - 1);
  if (significand == 0 || index >= kReciprocals.size()) return ScaleInSteps(significand, exponent);

  constexpr uint64_t kHalf = 1 << 10;
  constexpr uint64_t kMargin = 8;
  const BinaryNumber number = Normalised(significand);
  const BinaryNumber power = kReciprocals[index];
  const auto high = static_cast<uint64_t>(Uint128{number.mantissa} * power.mantissa >> 64);
  const auto shift = static_cast<int32_t>(~high >> 63);
  const uint64_t mantissa = high << shift;
  if ((mantissa + kHalf + kMargin) % (2 * kHalf) < 2 * kMargin) [[unlikely]] {
    return ScaleInSteps(significand, exponent);
  }
  return Assemble(((mantissa >> 10) + 1) >> 1, number.exponent + power.exponent - shift);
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
    if (((ch != chars) && ...)) return false;
    ++next_;
    return true;
  }

  // Whether it was a minus. Signs come in no order, so a branch on one would often be mispredicted.
  bool TakeSign() noexcept {
    const Char ch = Peek();
    next_ += (ch == '+') | (ch == '-');
    return ch == '-';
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
  static constexpr uint64_t kCountedDigits = 17;

  uint64_t significand = 0;
  int64_t exponent = 0;
  uint64_t digits = 0;  // appended, leading zeros included, so that significand < 10^digits

  // Both tell whether there was a digit.
  template <typename Char>
  bool ReadWhole(Cursor<Char>& text) noexcept {
    const auto [run, appended] = AppendRun(text);
    exponent += static_cast<int64_t>(run - appended);
    return run > 0;
  }

  template <typename Char>
  bool ReadFraction(Cursor<Char>& text) noexcept {
    const auto [run, appended] = AppendRun(text);
    exponent -= static_cast<int64_t>(appended);
    return run > 0;
  }

  // Returns how many digits the run at the cursor had, and how many of them were appended.
  template <typename Char>
  std::pair<uint64_t, uint64_t> AppendRun(Cursor<Char>& text) noexcept {
    const Char* const first = text.Position();
    uint64_t all = significand;
    while (text.AtDigit()) all = all * 10 + text.TakeDigit();
    const auto run = static_cast<uint64_t>(text.Position() - first);
    // As long as so few digits came, Append would have taken each.
    if (digits + run <= kCountedDigits) [[likely]] {
      significand = all;
      digits += run;
      return {run, run};
    }
    uint64_t appended = 0;
    for (const Char* digit = first; digit != text.Position(); ++digit) {
      appended += Append(static_cast<uint32_t>(*digit) - '0');
    }
    digits = kCountedDigits;
    return {run, appended};
  }

  bool Append(uint32_t digit) noexcept {
    if (significand >= kSmallestOf17Digits) [[unlikely]] {
      return false;
    }
    significand = significand * 10 + digit;
    return true;
  }

  // An exponent beyond all doubles stands alone: no number of digits can make up for it.
  template <typename Char>
  void ReadExponent(Cursor<Char>& text) noexcept {
    const bool negative = !text.Take(' ') && text.TakeSign();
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
  const bool negative = text.TakeSign();

  Decimal number;
  bool hasDigits = number.ReadWhole(text);
  if (text.Take('.', point)) hasDigits |= number.ReadFraction(text);
  if (!hasDigits) return 0.0;
  if (text.TakeExponentLetter()) number.ReadExponent(text);
  return std::bit_cast<double>(std::bit_cast<uint64_t>(number.Value()) | uint64_t{negative} << 63);
}

const char16_t* FindEndOfNumber(Cursor<char16_t> text) noexcept {
  const char16_t* start = text.Position();
  text.SkipSpace();
  text.TakeSign();
  bool hasDigits = text.SkipDigits();
  if (text.Take('.')) hasDigits |= text.SkipDigits();
  if (!hasDigits) return start;

  const char16_t* endOfMantissa = text.Position();
  if (!text.TakeExponentLetter()) return endOfMantissa;
  text.TakeSign();
  return text.SkipDigits() ? text.Position() : endOfMantissa;
}

}  // namespace

double WideStringToDouble(const char16_t* text) noexcept { return ScanDouble(kbl::ViewOf(text)); }

double ScanDouble(const char* text) noexcept { return Scan(Cursor(kbl::ViewOf(text)), '.'); }

double ScanDouble(std::u16string_view text, char16_t point) noexcept {
  return Scan(Cursor(text), point);
}

bool StartsWithNumber(std::u16string_view text, char16_t point) noexcept {
  Cursor cursor(text);
  cursor.SkipSpace();
  cursor.TakeSign();
  return cursor.AtDigit() || (cursor.Take('.', point) && cursor.AtDigit());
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
