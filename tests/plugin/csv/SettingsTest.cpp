#include <gtest/gtest.h>

#include "plugin/csv/CsvSourceFixture.h"

namespace {

using test::Text;

CsvSettings Parsed(std::u16string_view text) {
  CsvSettings settings(false);
  settings.ParseParameters(text);
  return settings;
}

std::u16string Text(const file::CharVector& characters) {
  return {characters.Begin(), characters.End()};
}

TEST(CsvSettingsTest, DelimitersAndTheDecimalPointKeepOutOfEachOthersWay) {
  const std::tuple<std::u16string, std::u16string, std::u16string, char16_t> cases[] = {
      {u"komma", u",", u",", u'.'}, {u"tab", u",", u"\t", u','}, {u" tab", u"", u" tab", u'.'},
      {u";.", u"", u";.", u','},    {u"", u" x", u"", u' '},
  };
  for (const auto& [word, point, delimiters, effective] : cases) {
    const CsvSettings settings =
        Parsed(u"<delimiter>" + word + u"</delimiter><decimalpoint>" + point + u"</decimalpoint>");
    EXPECT_EQ(Text(settings.GetDelimiters()), delimiters);
    EXPECT_EQ(settings.GetEffectiveDecimalPoint(), effective) << test::Utf8(word);
    EXPECT_FALSE(settings.IsDelimitersSet());
  }
}

TEST(CsvSettingsTest, ReadsRowsAndLists) {
  EXPECT_EQ(Parsed(u"<startrow>-1</startrow>").GetStartRow(), UINT64_MAX);
  EXPECT_FALSE(Parsed(u"<startrow>x</startrow>").GetEffectiveChannelNames());

  using enum FileDataType;
  EXPECT_TRUE(TypeVector::Equals(
      Parsed(u"<channeldatatypes>double;;long string\ttime;date;long,long</channeldatatypes>")
          .GetChannelDataTypes(),
      {Float64, Int32, String, Time}));

  const std::u16string formats = u">D.M|Y;h|</guessertimeformats>";
  EXPECT_EQ(Text(Parsed(u"<guessertimeformats" + formats).GetGuesserTimeFormats().At(0)), u"D.M|Y");
  EXPECT_EQ(
      Text(Parsed(u"<guessertimeformats Delimiter=\"|\"" + formats).GetGuesserTimeFormats().At(1)),
      u"Y;h");
}

TEST(CsvSettingsTest, TheModelMustBeOurs) {
  EXPECT_EQ(Parsed(test::kModelForm).GetEncoding(), file::CsvEncoding::MultiByte);
  EXPECT_EQ(Parsed(test::kModelForm + u"<encoding>x</encoding>").GetEncoding(),
            file::CsvEncoding::Ansi);

  CsvSettings settings(false);
  EXPECT_EQ(test::CodeOf([&] {
              settings.ParseParameters(
                  u"<multiheader>yes</multiheader><model>x</model><startrow>2</startrow>");
            }),
            Holdrix::cErrCodeVu::ModelMismatch);
  EXPECT_EQ(settings.GetStartRow(), 2u);
  EXPECT_FALSE(settings.IsModelForm() || settings.IsMultiHeader());
}

}  // namespace
