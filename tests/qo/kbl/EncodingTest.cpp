#include <gtest/gtest.h>

#include <clocale>

#include "qo/kbl/Compare.h"
#include "qo/kbl/Exception.h"
#include "qo/kbl/Utf8.h"
#include "qo/kbl/osdep/CodePages.h"
#include "qo/kbl/osdep/OSVersion.h"
#include "support/Checks.h"

namespace qo::kbl {
namespace {

TEST(Utf8Test, EncodesEveryUnitByItself) {
  const std::u16string_view text = u"A\u00E9\u20AC\U0001F600";
  EXPECT_EQ(WideToUtf8(text.data()), "A\xC3\xA9\xE2\x82\xAC\xED\xA0\xBD\xED\xB8\x80");
  EXPECT_EQ(Utf8Length(text.data()), 12u);
  EXPECT_EQ(Utf8Length(text.data(), text.data() + text.size(), 5), 3u);

  std::u16string all;
  for (uint32_t unit = 0; unit <= 0xFFFF; ++unit) all += static_cast<char16_t>(unit);
  EXPECT_TRUE(test::Wide(test::Utf8(all)) == all);

  char16_t unit = 0;
  EXPECT_EQ(DecodeUtf8Char(unit, "\xE2\x82\xAC", false), 3);
  EXPECT_EQ(unit, u'\u20AC');
}

TEST(Utf8Test, NamesTheRuleThatASequenceBreaks) {
  const std::pair<std::string_view, uint32_t> cases[] = {
      {"\xC1\x81", 52},  {"a\x80", 52},     {"\xC3z", 52}, {"\xE0\x80\x80", 61},
      {"\xE2\x82z", 61}, {"\xF0\x9F", 117}, {"\xC3", 139}, {"\xE2z", 139},
  };
  for (const auto& entry : cases) {
    const auto error = test::Thrown<exception::InvalidSequence>([&] { test::Wide(entry.first); });
    EXPECT_EQ(error.GetLine(), entry.second) << &entry - cases;
  }
}

TEST(CodePagesTest, ConvertsJapaneseOfAnyLength) {
  std::u16string wide;
  std::string narrow;
  for (int i = 0; i < 200; ++i) {
    wide += u"\u65E5a\uFF71";
    narrow += "\x93\xFA\x61\xB1";
  }
  EXPECT_EQ(osdep::WideToAnsi(wide.c_str(), "cp932"), narrow);
  EXPECT_EQ(osdep::AnsiToWide(narrow.c_str(), INT32_MAX, "cp932"), wide);
  EXPECT_EQ(osdep::WideToAnsi(u"a\u0E01b", "cp932"), "a?b");
  EXPECT_EQ(osdep::AnsiToWide("abc", 2, ""), u"ab");
  EXPECT_EQ(osdep::AnsiToWide("abc", -1, ""), u"");
  EXPECT_THROW(osdep::WideToAnsi(u"", "us-ascii"), exception::InvalidLocale);
}

TEST(CodePagesTest, ThePlainConvertersKnowLatin1Only) {
  EXPECT_EQ(osdep::plain::WideToAnsi(u"\u20AC\u00E9", ""), "?\xE9");
  EXPECT_EQ(osdep::plain::AnsiToWide("\x80", 9, "US-ASCII"), u"\x80");
  EXPECT_THROW(osdep::plain::WideToAnsi(u"", "cp932"), exception::InvalidLocale);
}

template <typename Char>
void ExpectCaseBlindOrder(std::basic_string<Char> a, std::basic_string<Char> b, int32_t order) {
  const Char *first1 = a.data(), *last1 = first1 + a.size();
  const Char *first2 = b.data(), *last2 = first2 + b.size();
  EXPECT_EQ(CompareNoCase(first1, first2), order);
  EXPECT_EQ(CompareNoCase(first1, last1, first2, last2), order);
  EXPECT_EQ(CompareNoCaseWindows2000(first1, last1, first2, last2), order);
  EXPECT_EQ(CompareNoCaseCrt(first1, last1, first2, last2), order);
}

TEST(CompareTest, AllCaseBlindComparisonsAgree) {
  const std::tuple<const char*, const char*, int32_t> cases[] = {
      {"abc", "ABC", 0}, {"abc", "ABD", -1}, {"ab", "abc", -1}, {"a", "", 1}, {"", "", 0}};
  for (const auto& [a, b, order] : cases) {
    SCOPED_TRACE(std::string(a) + " against " + b);
    ExpectCaseBlindOrder<char>(a, b, order);
    ExpectCaseBlindOrder(test::Wide(a), test::Wide(b), order);
  }
  std::setlocale(LC_CTYPE, "C");
  EXPECT_FALSE(osdep::IsWindows2000());
}

}  // namespace
}  // namespace qo::kbl
