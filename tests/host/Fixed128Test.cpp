#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <random>

#include "host/time/Fixed128.h"
#include "host/time/TimeUnits.h"

namespace {

__extension__ using Bits = unsigned __int128;
__extension__ using SignedBits = __int128;

Bits BitsOf(Fixed128 value) { return std::bit_cast<Bits>(value); }
Fixed128 Of(double value) { return Fixed128::FromDouble(value); }

class Fixed128Test : public testing::Test {
 protected:
  // Of any length up to `maxBits`.
  Bits RandomBits(uint64_t maxBits = 128) {
    return (Bits{random_()} << 64 | random_()) >> (127 - random_() % maxBits);
  }

  std::mt19937_64 random_{1};
};

TEST_F(Fixed128Test, AgreesWithTheCompilersIntegers) {
  for (int i = 0; i < 5000; ++i) {
    const Bits x = i % 2 ? RandomBits() : -RandomBits(), y = i % 3 ? RandomBits() : -RandomBits();
    const auto a = std::bit_cast<Fixed128>(x), b = std::bit_cast<Fixed128>(y);
    const int32_t n = i % 128;
    ASSERT_TRUE(BitsOf(a + b) == x + y && BitsOf(a - b) == x - y && BitsOf(a & b) == (x & y)) << i;
    ASSERT_EQ(a < b, static_cast<SignedBits>(x) < static_cast<SignedBits>(y)) << i;
    ASSERT_EQ(a.UnsignedGreaterOrEqual(b), x >= y) << i;
    ASSERT_TRUE(BitsOf(Fixed128(a).Shift(n, false)) == x >> n) << i;
    ASSERT_TRUE(BitsOf(Fixed128(a).Shift(-n, true)) == x << n) << i;
    ASSERT_TRUE(BitsOf(a >> static_cast<uint32_t>(i)) ==
                static_cast<Bits>(static_cast<SignedBits>(x) >> n))
        << i;

    const Bits xHigh = x >> 64, xLow = x << 64 >> 64, yHigh = y >> 64, yLow = y << 64 >> 64;
    const Bits product = (xHigh * yHigh << 64) + xHigh * yLow + xLow * yHigh + (xLow * yLow >> 64) +
                         (xLow * yLow >> 63 & 1);
    ASSERT_TRUE(BitsOf(Fixed128::UnsignedMultiply(a, b)) == product) << i;

    // The quotient is within the compiler's reach when either operand has only 64 bits.
    const auto divide = [](Bits p, Bits q) {
      return BitsOf(
          Fixed128::UnsignedDivide(std::bit_cast<Fixed128>(p), std::bit_cast<Fixed128>(q)));
    };
    ASSERT_TRUE(y == 0 || divide(xLow, y) == (xLow << 64) / y) << i;
    ASSERT_TRUE(yLow == 0 || divide(x, yLow) == (x / yLow << 64) + (x % yLow << 64) / yLow) << i;
  }
  EXPECT_EQ(Fixed128(-1).Shift(INT32_MAX, true), Fixed128(-1, UINT64_MAX));
  EXPECT_EQ(Fixed128(-1).Shift(INT32_MIN, true), 0);
}

TEST_F(Fixed128Test, SignsApplyToTheMagnitudes) {
  EXPECT_EQ(Fixed128::Multiply(Of(-1.5), Of(1.5)), Of(-2.25));
  EXPECT_EQ(Fixed128::Multiply(Of(-0x1p-64), Of(-0.5)), Of(0x1p-64));
  Fixed128 remainder;
  EXPECT_EQ(Fixed128::Divide(-1, 3, &remainder), 0 - Fixed128(0, UINT64_MAX / 3));
  EXPECT_EQ(remainder, Of(-0x1p-64));
  EXPECT_EQ(Fixed128::Divide(7, 0, &remainder), 0);
  EXPECT_EQ(remainder, 7);
}

TEST_F(Fixed128Test, ConvertsDoubles) {
  EXPECT_EQ(Of(-0.25), Fixed128(-1, 0xC000000000000000));
  EXPECT_EQ(Of(1e-300), 0);
  EXPECT_EQ(Of(INFINITY), Fixed128::Max());
  EXPECT_EQ(Of(-INFINITY), Fixed128::Min());
  for (const double value : {0.0, -0.25, 0.1, 3326670245.123456, -1e18}) {
    EXPECT_EQ(Of(value).ToDouble(), value);
  }
}

TEST(TimeUnitsTest, RoundsInEveryMode) {
  const struct {
    double seconds;
    int64_t nearest, towardZero, up, down;
  } cases[] = {
      {2.5, 2, 2, 3, 2},    {3.5, 4, 3, 4, 3},  {-2.5, -2, -2, -2, -3}, {-2.75, -3, -2, -2, -3},
      {-0.25, 0, 0, 0, -1}, {0.25, 0, 0, 1, 0}, {-4, -4, -4, -4, -4},
  };
  for (const auto& entry : cases) {
    int32_t status = 0;
    const auto round = [&](Rounding mode) {
      return ToIntegerInUnit(Of(entry.seconds), TimeUnit::Second, mode, &status);
    };
    EXPECT_EQ((std::array{round(Rounding::NearestEven), round(Rounding::TowardZero),
                          round(Rounding::Up), round(Rounding::Down)}),
              (std::array{entry.nearest, entry.towardZero, entry.up, entry.down}));
    EXPECT_EQ(status, 0) << entry.seconds;
  }
}

TEST(TimeUnitsTest, ConvertsUnits) {
  EXPECT_EQ(ToIntegerInUnit(Of(1.5), TimeUnit::Millisecond, Rounding::NearestEven, nullptr), 1500);
  Fixed128 value = 5400;
  ConvertUnit(UnitDirection::FromSeconds, TimeUnit::Hour, value, nullptr);
  EXPECT_EQ(value, Of(1.5));
  ConvertUnit(UnitDirection::ToSeconds, TimeUnit::Day, value, nullptr);
  EXPECT_EQ(value, 129600);

  RemainderBelowUnit(Of(-61.5), value, TimeUnit::Minute, nullptr);
  EXPECT_EQ(value, Of(-1.5));
  RemainderBelowUnit(Of(-1.25), value, TimeUnit::Second, nullptr);
  EXPECT_EQ(value, Of(0.75));
  EXPECT_EQ(RoundedWholeSeconds(Fixed128(4, UINT64_MAX)), 5);
  EXPECT_EQ(FractionBelowOne(Fixed128(4, UINT64_MAX)), 0.0);
}

TEST(TimeUnitsTest, TheFirstErrorStays) {
  const auto statusOf = [](Fixed128 value, TimeUnit unit, Rounding mode, int32_t status) {
    ToIntegerInUnit(value, unit, mode, &status);
    return status;
  };
  EXPECT_EQ(statusOf(Fixed128::Max(), TimeUnit::Second, Rounding::Up, 5), kStatusOverflow);
  EXPECT_EQ(statusOf(10, TimeUnit::Attosecond, Rounding::Up, 0), kStatusOverflow);
  EXPECT_EQ(statusOf(Fixed128::Max(), TimeUnit{}, Rounding::Up, 0), kStatusUnknownArgument);
  EXPECT_EQ(statusOf(1, TimeUnit::Second, Rounding{}, 0), kStatusUnknownArgument);
  EXPECT_EQ(statusOf(1, TimeUnit{}, Rounding::Up, -2), -2);
  EXPECT_EQ(MergeStatus(5, 7), 5);
}

}  // namespace
