/*
 * Checks the conversion of decimal text and digit values to double. ExpectReadings runs each text
 * through the narrow and the wide scanner and compares bits, so that signed zeros and errors in
 * the last bit show. Later tests measure the scanner against std::from_chars, check its tables of
 * powers against long double, and cover where a number ends and how extreme exponents behave.
 */
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <limits>
#include <random>
#include <string>

#include "support/Checks.h"
#include "util/conv/DecimalScanner.h"
#include "util/conv/PowersOfTen.h"

namespace qo::util::conv {
namespace {

using Limits = std::numeric_limits<double>;

// Tells 0.0 from -0.0, and makes neighbouring doubles differ by 1.
int64_t Bits(double value) { return std::bit_cast<int64_t>(value); }

struct Reading {
  std::string text;
  double value;
};

void ExpectReadings(std::initializer_list<Reading> readings) {
  for (const auto& [text, value] : readings) {
    EXPECT_EQ(Bits(ScanDouble(text.c_str())), Bits(value)) << text;
    EXPECT_EQ(Bits(WideStringToDouble(test::Wide(text).c_str())), Bits(value)) << text;
  }
}

TEST(DecimalScannerTest, ReadsTheNumberAtTheStartOfAText) {
  // A digit is needed on one side of the point, so "-.e5" gives a plain 0 and "-.0e5" a negative
  // one. An exponent mark without digits is ignored. A blank may stand between the mark and the
  // digits, but not before a sign.
  ExpectReadings({
      {" \t\r\n\v\f+12.5x", 12.5},
      {"-.5", -0.5},
      {"5.e1", 50},
      {"1.5.3", 1.5},
      {"  -0", -0.0},
      {"-.0e5", -0.0},
      {"-", 0.0},
      {"-.e5", 0.0},
      {"- 1", 0.0},
      {"", 0.0},
      {"NaN", 0.0},
      {"2D3", 2000},
      {"2d-3", 0.002},
      {"1E+2", 100},
      {"1e 5", 1e5},
      {"1e -5", 1},
      {"1.5e", 1.5},
      {"1.5e-", 1.5},
  });
}

TEST(DecimalScannerTest, KeepsSeventeenSignificantDigits) {
  // Digits after the 17th are dropped, not rounded, and leading zeros do not count. In
  // 9007199254740993.1 the last 1 is the 17th and breaks the tie upwards; with .09 the 9 is the
  // 18th, so the tie stands and goes to the even side.
  ExpectReadings({
      {"12345678901234567999", 1.2345678901234567e19},
      {"0000000000000000000012.5", 12.5},
      {"0.0000000000000000000012345678901234567999e1", 1.2345678901234567e-20},
      {"9007199254740993", 9007199254740992},  // a tie goes to the even neighbour
      {"9007199254740995", 9007199254740996},
      {"9007199254740993.1", 9007199254740994},
      {"9007199254740993.09", 9007199254740992},
  });
}

TEST(DecimalScannerTest, MeetsBothEndsOfTheRange) {
  // For a nonzero number, a written exponent above 340 gives infinity even when leading zeros
  // would bring the value back into range: with 50 zeros, e340 gives 1e289 but e341 infinity. Half
  // the smallest double is about 2.47e-324, so 2.5e-324 rounds up to that double and 2.4e-324 down
  // to 0.
  ExpectReadings({
      {"1.7976931348623158e308", Limits::max()},
      {"1.7976931348623159e308", Limits::infinity()},
      {"99e308", Limits::infinity()},
      {"-1e309", -Limits::infinity()},
      {"1e99999999999999999999", Limits::infinity()},
      {"0e999", 0.0},
      {"0." + std::string(50, '0') + "1e340", 1e289},
      {"0." + std::string(50, '0') + "1e341", Limits::infinity()},
      {"2.2250738585072012e-308", Limits::min()},
      {"2.2250738585072011e-308", Limits::min() - Limits::denorm_min()},
      {"4.9406564584124654e-324", Limits::denorm_min()},
      {"2.5e-324", Limits::denorm_min()},
      {"2.4e-324", 0.0},
      {"1e-330", 0.0},
      {"-1e-341", -0.0},
  });
}

// Each is one bit off the nearest double, and must stay so: see PowersOfTen.h.
TEST(DecimalScannerTest, RoundsAfterEveryStep) {
  ExpectReadings({
      {"0.002877", 0x1.791819d2391d6p-9},
      {"5927914758.004354", 0x1.6154cd06011d6p+32},
      {"6440917e-15", 0x1.ba9dcf66b014ep-28},
      {"34e-276", 0x1.2d5a4350d3100p-912},
      {"69991217e33", 0x1.9b5f1422047d2p+135},
      {"5002e301", 0x1.23c2f433d79c4p+1012},
  });
}

TEST(DecimalScannerTest, IsNearlyAlwaysExactAndNeverMoreThanOneBitOff) {
  constexpr int kCount = 100'000;
  std::mt19937_64 random(1);
  int inexact = 0;
  for (int i = 0; i < kCount; ++i) {
    // The top bit guarantees at least 19 digits, so cutting the text to 17 or fewer never pads it.
    std::string text = std::to_string(random() | uint64_t{1} << 63);
    text.resize(1 + random() % 17);
    text.insert(1, ".");
    // The exponent runs from -322 to 307, which keeps a number with one nonzero digit before the
    // point within the range of double; outside it from_chars would leave nearest at 0.
    if (i % 2) text += "e" + std::to_string(static_cast<int>(random() % 630) - 322);
    double nearest = 0.0;
    std::from_chars(text.data(), text.data() + text.size(), nearest);
    const int64_t distance = std::abs(Bits(ScanDouble(text.c_str())) - Bits(nearest));
    ASSERT_LE(distance, 1) << text;
    inexact += distance != 0;
  }
  EXPECT_LT(inexact, kCount / 1000);
}

TEST(DecimalScannerTest, HasItsPowersOfTenRightToTheLastBitButOne) {
  const auto check = [](const auto& table, std::initializer_list<long double> powers) {
    ASSERT_EQ(table.size(), powers.size());
    for (size_t i = 0; const long double power : powers) {
      // An entry stands for mantissa times 2 to the power of exponent - 64, so the scaled power
      // must come within 1 of the mantissa.
      const auto [mantissa, exponent] = table[i++];
      EXPECT_LE(std::abs(std::ldexp(power, 64 - exponent) - mantissa), 1) << mantissa;
    }
  };
  if (std::numeric_limits<long double>::digits < 64) GTEST_SKIP();
  check(kLargePowers,
        {1e27L, 1e55L, 1e83L, 1e111L, 1e139L, 1e167L, 1e195L, 1e223L, 1e251L, 1e279L, 1e307L});
  check(kNegativePowers, {1e-28L, 1e-56L, 1e-84L, 1e-112L, 1e-140L, 1e-168L, 1e-196L, 1e-224L,
                          1e-252L, 1e-280L, 1e-308L, 1e-336L, 1e-364L});
}

TEST(DecimalScannerTest, FindsTheEndOfANumber) {
  // "1e 5" is read as 1e5, yet its end is set behind the 1. Without a number the end is the start
  // of the text, before any blanks.
  const struct {
    const char16_t* text;
    double value;
    ptrdiff_t length;
  } cases[] = {
      {u" -1.5e+2x", -150, 8}, {u"1.5.3", 1.5, 3}, {u"5. ", 5, 2}, {u".5d1", 5, 4}, {u"1e", 1, 1},
      {u"1e-x", 1, 1},         {u"1e 5", 1e5, 1},  {u" -", 0, 0},  {u" .e5", 0, 0}, {nullptr, 0, 0},
  };
  for (const auto& [text, value, length] : cases) {
    SCOPED_TRACE(test::Utf8(kbl::ViewOf(text)));
    const char16_t* end = u"";
    EXPECT_EQ(WideStringToDoubleEnd(text, &end), value);
    EXPECT_EQ(end, text + length);
    EXPECT_EQ(WideStringToDoubleEnd(text, nullptr), value);
  }
}

TEST(DecimalScannerTest, ScalesDigitValuesByAnyExponent) {
  const uint8_t digits[] = {1, 2, 5};
  EXPECT_EQ(DigitsToDouble(digits, 3, -2), 1.25);
  EXPECT_EQ(DigitsToDouble(digits, 2, 55), 12e55);
  EXPECT_EQ(DigitsToDouble(digits, 3, INT32_MAX), Limits::infinity());
  EXPECT_EQ(DigitsToDouble(digits, 3, INT32_MIN), 0.0);
  EXPECT_EQ(DigitsToDouble(digits, 0, 1), 0.0);
  EXPECT_EQ(DigitsToDouble(nullptr, 3, 1), 0.0);
}

}  // namespace
}  // namespace qo::util::conv
