/*
 * Checks that text conversion and case comparison follow the Windows code pages beyond plain
 * ASCII.
 */
#include <gtest/gtest.h>

#include "platform/CodePage.h"
#include "platform/LetterCase.h"

namespace platform {
namespace {

TEST(CodePageTest, EveryAnsiByteSurvivesTheRoundTrip) {
  std::string bytes;
  for (int byte = 0; byte < 256; ++byte) bytes += static_cast<char>(byte);
  std::u16string wide(256, u'\0');
  std::string back(256, '\0');
  ASSERT_EQ(Widen(CodePage::SystemAnsi, bytes, wide.data(), 256).length, 256);
  ASSERT_EQ(Narrow(CodePage::Windows1252, wide, back.data(), 256).length, 256);
  EXPECT_EQ(back, bytes);
  // 0x81 has no character in Windows-1252 and becomes U+0081, which is what lets it survive the
  // round trip.
  EXPECT_EQ(wide.substr(0x80, 3), u"\u20AC\x81\u201A");
  EXPECT_EQ(wide.substr(0x9E, 3), u"\u017E\u0178\u00A0");
  // One place too few is an error, not a shortened text.
  EXPECT_NE(Narrow(CodePage::Windows1252, wide, back.data(), 255).error, Error::None);
}

TEST(CodePageTest, OnlyADoubleByteCodePageHasLeadBytes) {
  // In Shift-JIS 0x93 starts a two-byte character, while 0xB1 is a katakana of one byte.
  EXPECT_TRUE(IsLeadByte(CodePage::Japanese, '\x93'));
  EXPECT_FALSE(IsLeadByte(CodePage::Japanese, '\xB1'));
  EXPECT_FALSE(IsLeadByte(CodePage::SystemAnsi, '\x93'));
}

TEST(LetterCaseTest, ReachesBeyondAscii) {
  EXPECT_EQ(CompareIgnoringCase(u"\u00C4\u0416z", u"\u00E4\u0436Z"), Order::Equal);
  EXPECT_EQ(CompareIgnoringCase("\xC4\x8A", "\xE4\x9A"), Order::Equal);
  // The letter a comes first although its code is above that of B.
  EXPECT_EQ(CompareIgnoringCase(u"a", u"B"), Order::Less);
  EXPECT_EQ(CompareIgnoringCase(u"a", std::u16string_view()), Order::Greater);
  EXPECT_EQ(ToUpper(u'\u0436'), u'\u0416');
  EXPECT_EQ(ToLower(u'D'), u'd');
}

}  // namespace
}  // namespace platform
