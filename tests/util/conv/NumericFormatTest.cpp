/*
 * Checks a configurable reader of numbers in text, which is used in two ways. Given a length, it
 * follows the settings for decimal point, exponent mark and thousands separator; given an end
 * pointer, it reads one word without them and reports where that stops. The integer readers are
 * checked around the limits of their types.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/Checks.h"
#include "util/conv/INumericFormat.h"

namespace qo::util::conv {
namespace {

using namespace std::literals;

TEST(NumericFormatTest, ReadsFieldsInTheNotationOfTheFile) {
  // Without a thousands separator "." works beside the configured point, but a separator wins over
  // a decimal point of the same character, so "1,5" is 15. With "xx" the first x is the point and
  // the second the exponent mark: 1.5e1. Reading stops after 60 characters, separators not
  // counted, so 58 zeros leave room for the 12 of 123.
  const struct {
    std::u16string settings;  // the decimal point, then perhaps the exponent and thousands marks
    std::u16string text;
    double value;
    int32_t integer;
  } cases[] = {
      {u".", u" -3.25", -3.25, -3},
      {u".", u"3,25", 3, 3},
      {u",", u"3,25e1", 32.5, 3},
      {u",", u"3.25", 3.25, 3},
      {u"\u066B", u"3\u066B25", 3.25, 3},
      {u",e.", u"1.234,5e3", 1234500, 1234},
      {u",e.", u".,5", 0.5, 0},
      {u",e.", u"..-", 0, 0},
      {u",e ", u"-1 234,5", -1234.5, -1234},
      {u",e,", u"1,5", 15, 15},
      {u"xx", u"1x5X1", 15, 1},
      {u",X", u"1,5x2", 150, 1},
      {u".X", u"1.5E2", 150, 1},
      {u".", u"NaN", 0, 0},
      // The low byte of U+2030 is the digit 0.
      {u".", u"5\u2030", 5, 5},
      {u".e'", u"5\u2030", 5, 5},
      {u".", u"12\0003"s, 12, 12},
      {u".e\0"s, u"12\0003"s, 12, 12},
      {u".", std::u16string(58, u'0') + u"123", 12, 12},
      {u".e'", std::u16string(58, u'0') + u"'1'2'3", 12, 12},
      {u".", u"3000000000", 3e9, INT32_MAX},
  };
  for (const auto& [settings, text, value, integer] : cases) {
    SCOPED_TRACE(test::Utf8(settings + u" " + text));
    const NumericFormatPtr format = Adopt(CreateNumericFormat());
    format->SetDecimalPoint(settings[0]);
    if (settings.size() > 1) format->SetExponentDelimiter(settings[1]);
    if (settings.size() > 2) format->SetThousandsSeparator(settings[2]);
    // The extra digit lies beyond count, so reading too far would change the result.
    const std::u16string followed = text + u"7";
    const auto count = static_cast<int32_t>(text.size());
    EXPECT_EQ(format->ToDouble(followed.c_str(), count), value);
    EXPECT_EQ(format->ToInt32(followed.c_str(), count), integer);
    EXPECT_EQ(format->ToDouble(followed.c_str(), -1), 0);
    // No case holds a written zero; a value of 0 here means that there is no number.
    EXPECT_EQ(format->HoldsNumber(followed.c_str(), count), value != 0);
    EXPECT_FALSE(format->HoldsNumber(followed.c_str(), 0));
  }
}

TEST(NumericFormatTest, ReadsWordsWithoutTheSettingsAndTellsWhereTheyEnd) {
  const NumericFormatPtr format = Adopt(CreateNumericFormat());
  format->SetDecimalPoint(u',');
  // The end is that of the word, not of the number: "12,5" gives 12 but a length of 4. A leading
  // blank ends the word at once, and at most 60 characters are read, so 1 with 69 zeros becomes
  // 1e59.
  const struct {
    std::u16string text;
    double value;
    ptrdiff_t length;
  } cases[] = {
      {u"12.5 7", 12.5, 4}, {u"12,5\t7", 12, 4},     {u"5\u2030\r", 5, 2},
      {u" 1", 0, 0},        {u"INF\n", INFINITY, 3}, {u"-INF", -INFINITY, 4},
      {u"inf", 0, 3},       {u"INFO", 0, 4},         {u"1" + std::u16string(69, u'0'), 1e59, 60},
  };
  const char16_t* end = nullptr;
  for (const auto& [text, value, length] : cases) {
    EXPECT_EQ(format->ToDouble(text.c_str(), end), value) << test::Utf8(text);
    EXPECT_EQ(end - text.c_str(), length) << test::Utf8(text);
  }
  EXPECT_TRUE(std::isnan(format->ToDouble(u"NaN", end)));
}

TEST(NumericFormatTest, ReadsIntegersUpToTheLimitsOfTheirTypes) {
  const NumericFormatPtr format = Adopt(CreateNumericFormat());
  const char16_t* end = nullptr;
  // This is 2^53 + 1, which a detour through double would round.
  EXPECT_EQ(format->ToInt64(u"9007199254740993", 16), 9007199254740993);
  EXPECT_EQ(format->ToInt64(u"-9223372036854775809", end), INT64_MIN);
  EXPECT_EQ(format->ToInt32(u"-2147483649", end), INT32_MIN);
  // Signed results stop at their limits, but unsigned 32-bit ones wrap: 2^32 + 2 gives 2, and -1
  // gives the maximum.
  EXPECT_EQ(format->ToUInt32(u"4294967298", end), 2u);
  EXPECT_EQ(format->ToUInt32(u"-1", end), UINT32_MAX);
  EXPECT_EQ(format->ToUInt64(u"18446744073709551614", end), UINT64_MAX - 1);
  EXPECT_EQ(format->ToUInt64(u"abc", end), 0u);
}

}  // namespace
}  // namespace qo::util::conv
