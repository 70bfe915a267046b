#include <gtest/gtest.h>

#include "common/ParamReader.h"
#include "support/Checks.h"

namespace {

// Every element as "name|attributes|value;".
std::u16string Walk(std::u16string_view text, bool trim) {
  std::u16string all;
  for (ParamReader reader(text, false, trim); reader.FindNextTag();) {
    all += reader.GetTagName() + u"|" + reader.GetAttributeText() + u"|" + reader.GetValue() + u";";
  }
  return all;
}

TEST(ParamReaderTest, WalksTheTopLevel) {
  const std::tuple<const char16_t*, bool, const char16_t*> cases[] = {
      {u"C:\\data\\a.csv", true, u""},
      {u"<a>  x y\n </a>", true, u"a||x y\n;"},
      {u"<a>  </a><b></b>", true, u"a||;b||;"},
      {u"<a> x </a>", false, u"a|| x ;"},
      {u"<a><b>1</b></a> text <b>2</b>", false, u"a||<b>1</b>;b||2;"},
      {u"<a x=\"1\"></a><b\nx=1></b>", false, u"a|x=\"1\"|;b||;"},
      {u"> <a>1</a> > <b>></b>", false, u"a||1;b||>;"},
      {u"<a>1</a><b>2</B><c>3</c>", false, u"a||1;"},
      {u"<a", true, u""},
      // Closing tags that almost occur, or overlap themselves.
      {u"<a>1x/a><a/a></a </a", false, u""},
      {u"<a>1x/a></a>", false, u"a||1x/a>;"},
      {u"<a>x</a</a>", false, u"a||x</a;"},
      {u"<ab>1</a></abb></ab>", false, u"ab||1</a></abb>;"},
      {u"<a<a>1</a</a<a>", false, u"a<a||1</a;"},
      {u"<</>x</</</><b>2</b>", false, u"</||x</;b||2;"},
      {u"<</</x></</</</x>", false, u"</</x||</;"},
  };
  for (const auto& [text, trim, elements] : cases) {
    EXPECT_EQ(Walk(text, trim), elements) << test::Utf8(text);
  }
  EXPECT_EQ(ParamReader(u"<a>1</a>rest", true, false).GetRemainingText(), u"rest");
  EXPECT_EQ(ParamReader(u"no element", true, false).GetRemainingText(), u"");
}

TEST(ParamReaderTest, LooksUpTheFirstElementOfExactlyThatName) {
  const ParamReader reader(u"<a><b>1</b></a><b k=v>2</b><b>3</b><>x</><c>4</c>", true, false);
  EXPECT_EQ(reader.GetTagValue(u"b"), u"2");
  EXPECT_EQ(reader.GetTagAttributes(u"b").at(u"K"), u"v");
  EXPECT_FALSE(reader.HasTag(u"A"));
  EXPECT_TRUE(reader.HasTag(u"c"));

  std::u16string value = u"untouched";
  AttributeMap attributes;
  EXPECT_FALSE(reader.GetTag(u"c", value, attributes));
  EXPECT_EQ(value, u"untouched");
}

TEST(ParamReaderTest, ParsesAttributes) {
  const std::pair<const char16_t*, AttributeMap> cases[] = {
      {u"k1=one k2 = \"x y\" K1=z", {{u"k1", u"z"}, {u"k2", u"x y"}}},
      {u"a='x\ty  z' b=\"\" c=\" \"", {{u"a", u"x y  z"}, {u"b", u""}, {u"c", u""}}},
      {u"flag", {{u"flag", u""}}},
      {u"", {}},
  };
  for (const auto& [text, attributes] : cases) {
    EXPECT_EQ(ParamReader::ParseAttributes(text), attributes) << test::Utf8(text);
  }
}

TEST(ParamReaderTest, DecodesTheFileNameOnce) {
  const std::tuple<const char16_t*, const char16_t*, bool> cases[] = {
      {u"<filename readonly=\"yes\">a&amp;b&lt;&gt;</filename>", u"a&b<>", true},
      {u"<filename READONLY=yes>&amp;lt;&amp;amp;</filename>", u"&lt;&amp;", true},
      {u"<filename readonly=\"Yes\">a</filename>", u"a", false},
      {u"<other readonly=\"yes\">a</other>", u"", false},
  };
  for (const auto& [text, name, readOnly] : cases) {
    bool found = !readOnly;
    EXPECT_EQ(ParamReader(text, false, false).GetFileName(found), name);
    EXPECT_EQ(found, readOnly) << test::Utf8(text);
  }
}

TEST(ParamReaderTest, UnscramblesThePasswordWithTheCallersKey) {
  EXPECT_EQ(ParamReader(u"<pwd>0041006320CC</pwd>", false, false).GetPassword(u" \x01"),
            u"ab\u20EC");
  EXPECT_EQ(ParamReader(u"<pwd>004x</pwd>", false, false).GetPassword(u"k"), u"");
}

}  // namespace
