#include <gtest/gtest.h>

#include <array>

#include "common/FormatWide.h"
#include "common/ParseInteger.h"
#include "common/SplitPath.h"
#include "common/WStringTokenizer.h"
#include "common/WStringUtilities.h"
#include "common/WTextBuilder.h"
#include "support/Checks.h"

namespace {

using namespace std::literals;
using qo::kbl::String;
using test::Text;

TEST(SplitPathTest, GivesFourPartsThatJoinToThePath) {
  const std::array<std::u16string, 4> cases[] = {
      {u"C:", u"\\data\\", u"run", u".csv"},
      {u"", u"\\\\server\\share\\a.b\\", u"c", u""},
      {u"C:", u"", u"file", u".txt"},
      {u"", u"", u"archive.tar", u".gz"},
      {u"", u"logs/", u"12:30", u".csv"},
      {u"", u"logs/", u"a", u".b:c"},
      {u"a.b:", u"", u"c", u""},
      {u"", u"/", u"", u".hidden"},
      {u"", u"", u"", u""},
  };
  for (const auto& parts : cases) {
    String drive, dir, name, ext;
    const bool complete =
        SplitPath(String(parts[0] + parts[1] + parts[2] + parts[3]), drive, dir, name, ext);
    EXPECT_EQ((std::array{Text(drive), Text(dir), Text(name), Text(ext)}), parts);
    EXPECT_EQ(complete, &parts == cases);
  }
}

TEST(FormatWideTest, FormatsNumbersAsPrintfDoes) {
  char16_t text[64];
  EXPECT_EQ(FormatWide(text, u"%d|%u|%I64i|%g|%g", -5, 0xFFFFFFFFu, INT64_MIN, 0.1234567, 1e20),
            49);
  EXPECT_EQ(text, u"-5|4294967295|-9223372036854775808|0.123457|1e+20"s);
  FormatWide(text, u"%04d|%-3x|%+6.2f|%4.3d|%.1e%%", -7, 10, 2.5, 5, 150.0);
  EXPECT_EQ(text, u"-007|a  | +2.50| 005|1.5e+02%"s);
  EXPECT_EQ(FormatWide(text, u"%n"), -1);

  EXPECT_EQ(Text(WTextBuilder().Append(-5).Append(u"/").Append(UINT64_MAX).GetText()),
            u"-5/18446744073709551615");
}

TEST(FormatWideTest, NeverWritesPastItsBuffer) {
  char16_t text[] = u"xxxxxx";
  EXPECT_EQ(FormatWide({text, 4}, u"%d", 123), 3);
  EXPECT_EQ(FormatWide({text, 4}, u"%d%99d", 1234, 5), -1);
  EXPECT_EQ(FormatWide({text, size_t{0}}, u"a"), -1);
  EXPECT_EQ(std::u16string(text, 6), u"123\0xx"s);
}

TEST(ParseIntegerTest, SaturatesAtTheLimitsOfItsType) {
  const struct {
    std::string_view text;
    int32_t value;
    size_t length;
    bool saturated;
  } cases[] = {
      {" \t+12abc", 12, 5, false},          {"-2147483648", INT32_MIN, 11, false},
      {"-2147483649", INT32_MIN, 11, true}, {"2147483647", INT32_MAX, 10, false},
      {"21474836480", INT32_MAX, 11, true}, {" - 1", 0, 0, false},
  };
  for (const auto& [text, value, length, saturated] : cases) {
    const auto parsed = ParseInteger<int32_t>(text);
    EXPECT_EQ(std::tuple(parsed.value, parsed.length, parsed.saturated),
              std::tuple(value, length, saturated))
        << text;
  }
  EXPECT_EQ(ParseInteger<uint64_t>(u"99999999999999999999"sv).value, UINT64_MAX);
  EXPECT_EQ(ParseInteger<uint64_t>(u"-1"sv).value, 0u);
}

TEST(WStringTokenizerTest, YieldsEmptyTokensOnlyForDelimitersThatAreNotSkipped) {
  const auto tokens = [](std::u16string_view text, std::u16string_view skipped) {
    std::u16string all;
    WStringTokenizer tokenizer(text);
    while (const auto* token = tokenizer.NextToken(skipped, u",")) all += u"[" + *token + u"]";
    EXPECT_EQ(tokenizer.NextToken(u""), nullptr);
    return all;
  };
  EXPECT_EQ(tokens(u",a,,b", u","), u"[a][b]");
  EXPECT_EQ(tokens(u" a ,,b, ", u" "), u"[a ][][b]");
}

TEST(WStringUtilitiesTest, TrimReplaceAndOrder) {
  EXPECT_EQ(Trim(u"xyaxbyx", u"xy"), u"axb");
  EXPECT_EQ(Trim(u"xx", u"x"), u"");
  EXPECT_EQ(ReplaceAll(u"aba", u"a", u"aa"), u"aabaa");
  EXPECT_FALSE(WStringLessNoCase()(u"Name", u"name"));
  EXPECT_TRUE(WStringLessNoCase()(u"ab", u"ABC"));
}

}  // namespace
