#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <random>

#include "qo/kbl/MessageException.h"
#include "qo/kbl/StringBase.h"
#include "support/Checks.h"
#include "support/Fault.h"

namespace qo::kbl {
namespace {

using namespace std::literals;
using test::Text;

TEST(StringTest, CapacityFollowsTheGrowthAndAssignmentRules) {
  String text;
  EXPECT_EQ(text.Capacity(), 0u);
  EXPECT_EQ(text.Append(u'a').Capacity(), 2u);
  EXPECT_EQ(text.Append(u'b').Capacity(), 2u);
  EXPECT_EQ(text.Append(u'c').Capacity(), 6u);
  EXPECT_EQ((text + text).Capacity(), 6u);
  EXPECT_EQ(text.Assign(u"abc", 3).Capacity(), 3u);

  for (const auto& [length, capacity] :
       {std::pair{100u, 100u}, {50u, 100u}, {49u, 49u}, {0u, 0u}, {101u, 101u}}) {
    String assigned(100, u'x');
    EXPECT_EQ((assigned = String(length, u'y')).Capacity(), capacity);
    EXPECT_EQ(String(100, u'x').Replace(0, NoPos, assigned).Capacity(), capacity);
  }
  EXPECT_EQ(String(100, u'x').Erase(10).Capacity(), 10u);
}

TEST(StringTest, EditsFromInsideItselfAgreeWithTheStandardString) {
  std::mt19937 random(1);
  String text;
  std::u16string model;
  for (int step = 0; step < 5000; ++step) {
    const auto pick = [&] { return static_cast<uint32_t>(random() % (model.size() + 1)); };
    const uint32_t pos = pick(), count = pick(), from = pick();
    const auto ch = static_cast<char16_t>(random() % 20);  // NULs included
    switch (model.size() > 200 ? 0 : random() % 6) {
      case 0:
        text.Erase(pos, count);
        model.erase(pos, count);
        break;
      case 1:
        text.Append(text, pos, count);
        model += model.substr(pos, count);
        break;
      case 2:
        text.Replace(pos, count, text, from, NoPos);
        model.replace(pos, count, model.substr(from));
        break;
      case 3:
        text = text.View().substr(pos);
        model = model.substr(pos);
        break;
      case 4:
        text.Append(text.CStr() + pos);
        model += std::u16string(model.c_str() + pos);
        break;
      default: text.Resize(count + 5, ch); model.resize(count + 5, ch);
    }
    ASSERT_EQ(Text(text), model) << step;
    ASSERT_EQ(*text.End(), u'\0');
  }
}

TEST(StringTest, OnlyCTextsEndAtANul) {
  String text(u"a\0b", 3);
  EXPECT_TRUE(text.ContainsNul());
  EXPECT_EQ(Text(text.Substr(1)), u"\0b"s);
  EXPECT_EQ(Text(u"<" + text + u">"), u"<a\0b>"s);
  EXPECT_EQ(Text(String().Append(text.CStr(), 3)), u"a");
  EXPECT_EQ(text.Compare(u"a"), 0);
  EXPECT_EQ(Text(String(static_cast<const char16_t*>(nullptr))), u"");

  char16_t copy[] = u"xxx";
  EXPECT_EQ(text.Copy(copy, 9, 2), 1u);
  EXPECT_EQ(copy, u"bxx"s);
  EXPECT_EQ(*text.Erase(text.Begin(), text.Begin() + 2), u'b');
}

TEST(StringTest, BadPositionsThrowFromTheirOwnLocations) {
  String text = u"abc";
  char16_t out[4];
  const std::pair<std::function<void()>, uint32_t> cases[] = {
      {[&] { String(text, 4, 1); }, 627},
      {[&] { text.Append(text, 4, 1); }, 627},
      {[&] { text.CompareNoCase(4, 1, u"a"); }, 627},
      {[&] { text.Copy(out, 1, 4); }, 1043},
      {[&] { text.Erase(4); }, 1215},
      {[&] { text.Replace(4, 0, u"x"); }, 1247},
      {[&] { text.Replace(0, 0, u"x", 2); }, 1247},
  };
  for (const auto& [action, line] : cases) {
    const auto error = test::Thrown<exception::OutOfRange2>(action);
    EXPECT_STREQ(error.what(), "Out of range: String offset out of range");
    EXPECT_EQ(error.GetLine(), line);
  }
  EXPECT_THROW(text.Substr(4), exception::OutOfRange);
  EXPECT_THROW(text.Substr(2, NoPos - 1), exception::OutOfRange);
  EXPECT_THROW(text.Append(NoPos - 2, u'x'), exception::OutOfRange);
  EXPECT_THROW(text.Append(0x80000000, u'x'), exception::OutOfRange);
  EXPECT_EQ(Text(text + String(text, 3, 1) + text.Substr(3, 1)), u"abc");
}

TEST(StringTest, AMemoryShortageLeavesTheText) {
  String text = u"abc";
  const String longer(10, u'x');
  EXPECT_THROW(test::Fault(test::Request::Allocation).Around([&] { text = longer; }),
               std::bad_alloc);
  EXPECT_EQ(Text(text), u"abc");

  // Appending falls back on a block of the exact size.
  EXPECT_FALSE(test::Fault(test::Request::Allocation).During([&] { text += longer; }));
  EXPECT_EQ(text.Capacity(), 13u);
}

TEST(StringTest, Searches) {
  const String text = u"  abab  ";
  const std::pair<uint32_t, uint32_t> cases[] = {
      {text.Find(u"ab", 3), 4},
      {text.Find(u"AB"), NoPos},
      {text.Find(u"", 7), 7},
      {text.Find(u"", 8), NoPos},
      {text.Find(u' ', 8), NoPos},
      {text.RFind(u"ab", 3), 2},
      {text.RFind(u""), 8},
      {text.RFind(u'b'), 5},
      {text.FindFirstOf(u"xb"), 3},
      {text.FindFirstNotOf(u" \t"), 2},
      {text.FindFirstNotOf(u"", 3), 3},
      {text.FindLastOf(u""), NoPos},
      {text.FindLastNotOf(u""), 7},
      {text.FindLastNotOf(u' '), 5},
  };
  for (const auto& entry : cases) EXPECT_EQ(entry.first, entry.second) << &entry - cases;
}

TEST(StringTest, OperatorsIgnoreCaseAndCompareDoesNot) {
  EXPECT_TRUE(String(u"ABC") == u"abc");
  EXPECT_TRUE(String(u"abc") < String(u"ABD"));
  EXPECT_TRUE(LocalString("b") > "A");
  EXPECT_EQ((std::map<String, int>{{u"Name", 1}, {u"NAME", 2}}).size(), 1u);
  EXPECT_EQ(String(u"abcd").CompareNoCase(1, 2, u"BCX", 2), 0);

  EXPECT_EQ(String(u"ABC").Compare(String(u"abc")), u'A' - u'a');
  EXPECT_EQ(String(u"abcd").Compare(String(u"ab")), 2);
  EXPECT_EQ(String(u"ABC").Compare(u"abc"), -1);
  EXPECT_GT(LocalString("\xE4").Compare(LocalString("a")), 0);
}

TEST(StringTest, EachNarrowFlavourConvertsWithItsCodePage) {
  const String wide(u"\u20AC\0a", 3);
  EXPECT_EQ(Text(LocalString(wide)), "\x80\0a"s);
  EXPECT_EQ(Text(AsciiString(wide)), "?\0a"s);
  EXPECT_EQ(Text(String(LocalString(wide))), Text(wide));

  String assigned(3, u'x');
  assigned = "\x80z";
  EXPECT_EQ(Text(assigned), u"\u20ACz");
  EXPECT_EQ(assigned.Capacity(), 2u);
}

}  // namespace
}  // namespace qo::kbl
