#include <gtest/gtest.h>

#include <cmath>
#include <numeric>

#include "plugin/csv/CsvSourceFixture.h"
#include "support/Fault.h"

namespace {

using namespace std::literals;
using Holdrix::cErrCodeVu;
using qo::kbl::String;
using test::CodeOf;
using test::kModelForm;
using test::Record;
using test::Utf16Bytes;

class FlushTest : public test::CsvSourceFixture {
 protected:
  cErrCodeVu Flush() {
    return CodeOf([&] { root_->Flush(); });
  }
};

TEST_F(FlushTest, EveryTypeSurvivesInEveryDialect) {
  const std::string values =
      "[255|1|_] b:@[-7|_|_] c:#[0.25|-1.5|_] d:DOUBLE[1e+20|_|0.1] e:DOUBLE[1099511627776|_|_] "
      "f:DATE[20090601030405500|_|19040101000000999] g:STRING[\u20AC x||z] ";
  const auto table = [&](const char* shortType, const char* floatType) {
    std::string text = "a:"s + shortType + values;
    text.replace(text.find('@'), 1, "LONG");
    return text.replace(text.find('#'), 1, floatType);
  };

  for (const std::u16string encoding : {u"utf16", u"ansi", u"mbcs"}) {
    for (const std::u16string dialect :
         {u"", u"<delimiter>comma</delimiter>",
          u"<delimiter>;</delimiter><decimalpoint>,</decimalpoint>"}) {
      const std::u16string settings = u"<encoding>" + encoding + u"</encoding>" + dialect;
      SCOPED_TRACE(test::Utf8(settings));
      Open(kModelForm + settings);
      AddGroup({Record<uint8_t>({255, 1}), Record<int32_t>({-7}), Record<float>({0.25, -1.5}),
                Record<double>({1e20, NAN, 0.1}), Record<int64_t>({int64_t{1} << 40}),
                Record<Timestamp>(
                    {Timestamp("200906010304055"), {}, Timestamp(Fixed128(0, UINT64_MAX))}),
                Record<String>({u"\u20AC x", u"", u"z"})});
      ASSERT_EQ(Flush(), cErrCodeVu::NoError);
      EXPECT_EQ(Table(), table("SHORT", "FLOAT"));
      Open(u"<startrow>1</startrow>" + settings);
      EXPECT_EQ(Table(), table("LONG", "DOUBLE"));
    }
  }
}

TEST_F(FlushTest, RowsBeginOnALineOfTheirOwn) {
  const std::u16string oneColumn =
      u"<startrow>0</startrow><channeldatatypes>long</channeldatatypes>";
  const std::tuple<std::string, std::u16string, std::string> cases[] = {
      {"x\n1", u"", "\r\n7\r\n8"},
      {"x\n1\n", u"", "\r\n7\r\n8"},
      {"", oneColumn, "7\r\n8"},
      {"#note", oneColumn + u"<commentcharacters>#</commentcharacters>", "\r\n7\r\n8"},
      {"1st\nNaN\n", u"", "7\r\n8"},  // a header, and no row but one that counts as a comment
      {"\xFF\xFE", oneColumn + u"<encoding>utf16</encoding>", Utf16Bytes(u"7\r\n8")},
  };
  for (const auto& [before, settings, added] : cases) {
    Write(before);
    Open(settings);
    Append(Channel(0), Record<int32_t>({7, 8}));
    root_->Flush();
    root_->Flush();
    EXPECT_TRUE(Table().ends_with("7|8] ")) << Table();
    EXPECT_EQ(Bytes(), before + added);
  }
}

TEST_F(FlushTest, FlagsBlankTheirOwnRowsOnlyAndAnEmptyRowStaysARow) {
  Open(kModelForm);
  AddGroup({Record<double>({1, 2, NAN})});
  Channel(0).SetFlags(0, 2, Record<int16_t>({8, 1}));
  root_->Flush();
  Append(Channel(0), Record<double>({4}));
  root_->Flush();
  EXPECT_EQ(Table(), "a:DOUBLE[_|2|_|4] ");

  uint32_t index = 0;
  EXPECT_EQ(root_->GetGroup(0)->AddChannel(u"late", HostDataType::Int32, index), nullptr);
  EXPECT_EQ(root_->CreateGroup(u"second", index), nullptr);
  EXPECT_EQ(Bytes(), "a\r\n\t\r\n2\r\n\t\r\n4");
}

TEST_F(FlushTest, RefusesACellThatWouldBreakTheTable) {
  const std::u16string quotes = u"<stringsign>'</stringsign>";
  const std::u16string hash = u"<commentcharacters>#</commentcharacters>";
  const std::u16string trimmed = u"<trimcharacters>, </trimcharacters>";
  const struct {
    std::u16string settings;
    std::u16string first, second;
    const char* written;  // null if refused
  } cases[] = {
      {u"", u"a\nb", u"x", nullptr},
      {quotes, u"x", u"a\rb", nullptr},
      {u"", u"x", u"a\0b"s, nullptr},
      {u"", u"x", u"a,b", nullptr},
      {u"<delimiter>,?</delimiter>", u"x", u"\u0E01", nullptr},
      {quotes, u"a,b", u"x", "'a,b','x'"},
      {quotes, u"x", u"it's", nullptr},
      {quotes, u"it's,", u"x", nullptr},
      {hash, u"#", u"x", nullptr},
      {hash, u" #", u"#", " #,#"},
      {hash + quotes, u"#", u"", "'#',''"},
      {u"<commentcharacters>,</commentcharacters>", u"", u"x", nullptr},
      {trimmed, u"", u"x", nullptr},
      {trimmed, u" ", u"x", nullptr},
      {trimmed, u"x", u"", nullptr},
      {trimmed, u"x", u" ", nullptr},
      {trimmed, u"", u"", ","},
      {trimmed + quotes, u"", u"x", "'','x'"},
      {u"<trimcharacters>\r\n</trimcharacters>", u"x", u"", nullptr},
      {u"<trimcharacters>\r\n</trimcharacters>", u"", u"x", ",x"},
      {u"<trimcharacters>'</trimcharacters>" + quotes, u"x", u"a,b", nullptr},
      {u"<trimcharacters>'</trimcharacters>" + quotes, u"x", u"y", "'x','y'"},
  };
  for (const auto& entry : cases) {
    SCOPED_TRACE(&entry - cases);
    Write("1,2");
    Open(entry.settings +
         u"<startrow>0</startrow><delimiter>,</delimiter>"
         u"<channeldatatypes>string string</channeldatatypes>");
    Append(Channel(0), Record<String>({String(entry.first)}));
    Append(Channel(1), Record<String>({String(entry.second)}));
    EXPECT_EQ(Flush(), entry.written ? cErrCodeVu::NoError : cErrCodeVu::InvalidState);
    if (entry.written) {
      EXPECT_EQ(Bytes(), "1,2\r\n"s + entry.written);
      continue;
    }
    for (const uint32_t column : {0u, 1u}) Channel(column).SetValues(1, 1, Record<String>({u"ok"}));
    root_->Flush();
    EXPECT_EQ(Table(), "Ch0:STRING[1|ok] Ch1:STRING[2|ok] ");
  }
}

TEST_F(FlushTest, RefusesWhatWouldBreakTheTableOfANewFile) {
  const std::pair<std::u16string, TypedValues> cases[] = {
      {u"<delimiter>-</delimiter>", Record<int32_t>({1, -1})},
      {u"<delimiter>.,</delimiter>", Record<double>({1, 1.5})},
      {u"<delimiter>?</delimiter><decimalpoint>\u0416</decimalpoint>", Record<double>({1, 1.5})},
      {u"<commentcharacters>-</commentcharacters>", Record<double>({1, -1})},
      {u"<delimiter> </delimiter>", Record<Timestamp>({Timestamp("2009")})},
      {u"<delimiter>a</delimiter>", Record<int32_t>({1})},
      {u"<delimiter>\u2502</delimiter>", Record<int32_t>({1})},
      {u"<delimiter></delimiter>", Record<int32_t>({1})},
      {u"<delimiter>;\n</delimiter>", Record<int32_t>({1})},
      {u"<stringsign>-</stringsign>", Record<int32_t>({1, -1})},
      {u"<stringsign>'</stringsign>", Record<String>({u"'tis", u"x"})},
  };
  for (const auto& entry : cases) {
    Open(kModelForm + entry.first);
    const cErrCodeVu code = CodeOf([&] {
      AddGroup({entry.second});
      root_->Flush();
    });
    EXPECT_EQ(code, cErrCodeVu::InvalidState) << &entry - cases;
    EXPECT_EQ(Bytes(), "");
  }
}

TEST_F(FlushTest, RefusesToContinueHalfACodeUnit) {
  Write(Utf16Bytes(u"\uFEFF1\n2") + "x");
  Open();
  Append(Channel(0), Record<int32_t>({3}));
  EXPECT_EQ(Flush(), cErrCodeVu::InvalidState);
}

TEST_F(FlushTest, OnlyTheLastGroupOfAFileCanGrow) {
  Write("x\n1");
  Open(u"<multiheader>yes</multiheader>");
  AddGroup({});
  AddGroup({Record<int32_t>({2}), Record<int32_t>({3})});
  root_->Flush();
  Append(Channel(1, 2), Record<int32_t>({4}));
  root_->Flush();
  EXPECT_EQ(Table(0) + Table(2), "x:LONG[1] a:LONG[2|_] b:LONG[3|4] ");

  Append(Channel(0), Record<int32_t>({5}));
  EXPECT_EQ(Flush(), cErrCodeVu::InvalidState);
  EXPECT_EQ(Bytes(), "x\n1\r\na\tb\r\n2\t3\r\n\t4");

  Write("1st\nNaN\n");  // a header without rows
  Open(u"<multiheader>yes</multiheader>");
  uint32_t index = 0;
  EXPECT_EQ(root_->GetGroup(0)->AddChannel(u"late", HostDataType::Int32, index), nullptr);
  AddGroup({Record<int32_t>({2})});
  root_->Flush();
  Append(Channel(0), Record<int32_t>({5}));
  EXPECT_EQ(Flush(), cErrCodeVu::InvalidState);
}

TEST_F(FlushTest, AFailedFlushLeavesTheFileAndARetryWritesEachRowOnce) {
  std::vector<int32_t> numbers(120);  // enough to spill
  std::iota(numbers.begin(), numbers.end(), 0);
  std::string complete = "x\n1";
  for (const int32_t number : numbers) complete += "\r\n" + std::to_string(number);

  // With two strikes, cutting back after a failed write may fail too; then it is done later.
  const std::pair<test::Request, uint32_t> faults[] = {{test::Request::Allocation, 1},
                                                       {test::Request::AnyFileOperation, 1},
                                                       {test::Request::AnyFileOperation, 2}};
  for (const auto& [kind, strikes] : faults) {
    for (const bool retries : {false, true}) {
      test::SweepFaults(
          kind,
          [&](test::Fault& fault) {
            Write("x\n1");
            Open();
            Append(Channel(0), Record(numbers));
            const bool failed = !!fault.During([&] { root_->Flush(); });
            EXPECT_EQ(Channel(0).GetValueCount(), 121u);
            if (retries) root_->Flush();
            EXPECT_EQ(Bytes(), failed && !retries ? "x\n1" : complete);
          },
          strikes);
    }
  }
}

}  // namespace
