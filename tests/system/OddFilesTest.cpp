// What a new user may well try. Each gives the right data or an orderly error.

#include <random>

#include "system/SystemFixture.h"

namespace test {
namespace {

using Holdrix::cErrCodeVu;
using samplehost::Channel;
using samplehost::DataFile;
using samplehost::ForAppending;
using samplehost::ForCreating;
using samplehost::ForReading;

class OddFiles : public SystemFixture {
 protected:
  // Gives the code that opening throws. A file that does open is closed again at once, because the
  // result is a temporary.
  cErrCodeVu CodeOfOpening(const std::u16string& parameters) const {
    return CodeOf([&] { Open(parameters); });
  }
};

TEST_F(OddFiles, AMissingFileOrAFolderCannotBeOpened) {
  // In turn: a file that was never written, a file in a folder that does not exist, the folder
  // itself and an empty path.
  for (const std::u16string& path : {Path(), Path(u"no/such.csv"), Path(u"."), std::u16string()}) {
    // A given layout must not change the answer.
    for (const char16_t* layout : {u"", u"<startrow>1</startrow>"}) {
      EXPECT_EQ(CodeOfOpening(ForReading(path) + layout), cErrCodeVu::CannotOpen) << Utf8(path);
      EXPECT_EQ(CodeOfOpening(ForAppending(path) + layout), cErrCodeVu::CannotOpen) << Utf8(path);
    }
  }
  EXPECT_EQ(CodeOfOpening(ForCreating(Path(u"."))), cErrCodeVu::CannotOpen);
  // The failed attempts, creating included, leave no file behind.
  EXPECT_EQ(folder_.List(), Texts{});
}

TEST_F(OddFiles, AFileWithoutDataIsNotDetectedAndStaysAsItIs) {
  // Nothing at all, a byte order mark alone, empty lines alone, and a line of names without rows.
  for (const std::string& bytes :
       {std::string(), std::string("\xFF\xFE"), std::string("\r\n\r\n"), std::string("a,b\n")}) {
    const auto error = Thrown<Holdrix::ToIntMsgVu>([&] { Open(Write(bytes)); });
    EXPECT_EQ(Text(error.GetText()),
              u"ToRootData(288): ERROR(80): "
              u"Unable to determine configuration of this file with autodetect!");
    EXPECT_EQ(Bytes(), bytes);
  }
}

// Junk can look like a table by chance; then it must at least read as one.
TEST_F(OddFiles, BinaryJunkIsRefusedOrReadsToItsEnd) {
  // The standard fixes the sequence of mt19937 for a given seed, so each run tests the same bytes.
  std::mt19937 random(1);
  for (const char* start : {"", "\xFF\xFE", "1\n2\n3\n4\n", "1,a\n2,b\n3,c\n4,d\n"}) {
    std::string bytes = start;
    while (bytes.size() < 20'000) bytes += static_cast<char>(random());

    const cErrCodeVu code = CodeOfOpening(Write(bytes));
    // CannotOpen is accepted where the junk has no proper rows in front. In the other cases
    // opening again throws any error anew, which fails the test.
    if (code == cErrCodeVu::CannotOpen && *start != '1') continue;
    DataFile file = Open(Path());
    for (const Channel& channel : ChannelsOf(file)) {
      const samplehost::Slice slice = channel.Read();
      EXPECT_EQ(slice.Size(), channel.RowCount());
      EXPECT_EQ(slice.flags.GetCount(), slice.values.GetCount());
    }
  }
}

TEST_F(OddFiles, ALineOf50MegabytesIsReadWhole) {
  constexpr size_t kLength = 50'000'000;
  DataFile file =
      Open(Write("n,text\n1,a\n2,b\n3,c\n4,d\n5," + std::string(kLength, 'x') + "\n6,z"));
  const std::vector<Channel> channels = ChannelsOf(file);
  ExpectCells<int32_t>(channels.at(0), {1, 2, 3, 4, 5, 6});

  // Reading from row 4 gives the fifth row, which holds the long text, and the one after it. The
  // short last cell shows that the reader finds the next line again.
  const Cells<std::u16string> cells = CellsOf<std::u16string>(channels.at(1).Read(4));
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[0].value().size(), kLength);
  EXPECT_EQ(cells[0].value().find_first_not_of(u'x'), std::u16string::npos);
  EXPECT_EQ(cells[1], u"z");
}

TEST_F(OddFiles, AFileIsSharedAmongReadersOnly) {
  const std::u16string path = Write("a\n1");
  {
    // Opened for writing, the file is closed even to readers. The block ends before the next part
    // because the writer must let go first.
    DataFile writer = Open(path);
    for (const auto parameters : {ForReading, ForAppending, ForCreating}) {
      EXPECT_EQ(CodeOfOpening(parameters(path)), cErrCodeVu::CannotOpen);
    }
    ChannelsOf(writer).at(0).Append(std::vector{2});
    writer.Commit();
  }
  DataFile reader = Open(ForReading(path));
  // Once a reader has the file, writers are refused and further readers are let in. The attempt to
  // create must not have emptied the file either, as the last check shows.
  EXPECT_EQ(CodeOfOpening(ForAppending(path)), cErrCodeVu::CannotOpen);
  EXPECT_EQ(CodeOfOpening(ForCreating(path)), cErrCodeVu::CannotOpen);
  DataFile secondReader = Open(ForReading(path));
  ExpectCells<int32_t>(ChannelsOf(secondReader).at(0), {1, 2});
}

TEST_F(OddFiles, PathsAndTextsMayBeOfAnyScript) {
  // The ampersand is special in the markup of the parameters and the emoji takes two UTF-16 units.
  // Both must survive the way to the file name and back.
  const std::u16string stem = u"Опыт &amp; 測定 😀";
  const std::u16string path = Path(stem + u".csv");
  {
    DataFile file = Open(ForCreating(path) + u"<encoding>utf16</encoding>");
    const samplehost::Instance group = file.AddGroup(u"run");
    file.AddChannel(group, u"№", HostDataType::Int32).Append(std::vector{1});
    file.AddChannel(group, u"注", HostDataType::String).Append(std::vector<qo::kbl::String>{u"😀"});
    file.Commit();
  }
  EXPECT_EQ(folder_.List(), Texts{stem + u".csv"});

  // No encoding is given this time, so it has to be detected.
  DataFile file = Open(path);
  // The group was added as "run" but comes back under the stem of the file name.
  EXPECT_EQ(NamesOf(file.Groups()), Texts{stem});
  EXPECT_EQ(NamesOf(ChannelsOf(file)), (Texts{u"№", u"注"}));
  ExpectCells<std::u16string>(ChannelsOf(file).at(1), {u"😀"});
}

}  // namespace
}  // namespace test
