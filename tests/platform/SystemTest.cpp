/*
 * Runs the native file system, the wildcard search and the local time conversion against the real
 * platform. Each fixture test works in its own TempFolder, where Open resolves names, and failures
 * are compared as returned Error values. The local time test needs no files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/Directory.h"
#include "platform/LocalTime.h"
#include "platform/System.h"
#include "support/Checks.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

// file_ is declared after folder_, so a file that is still open is closed before the folder object
// goes.
class SystemTest : public testing::Test {
 protected:
  Error Open(std::u16string_view name, OpenMode mode, std::unique_ptr<File>& file) {
    return NativeSystem().Open(folder_.Path(name).CStr(), mode, file);
  }

  test::TempFolder folder_;
  std::unique_ptr<File> file_;
};

TEST_F(SystemTest, ReadersShareAndAWriterExcludesWithoutEmptying) {
  const struct {
    OpenMode first, second;
    Error result;
  } cases[] = {
      {OpenMode::Read, OpenMode::Read, Error::None},
      {OpenMode::Read, OpenMode::WriteEmptied, Error::SharingViolation},
      {OpenMode::WriteExisting, OpenMode::Read, Error::SharingViolation},
      {OpenMode::WriteExistingOrNew, OpenMode::WriteEmptied, Error::SharingViolation},
  };
  folder_.Write(u"a", "data");
  for (const auto& [first, second, result] : cases) {
    std::unique_ptr<File> one, other;
    ASSERT_EQ(Open(u"a", first, one), Error::None);
    EXPECT_EQ(Open(u"a", second, other), result);
  }
  // WriteEmptied was refused while a reader or a writer held the file, and a refused open must not
  // have emptied it.
  EXPECT_EQ(folder_.Read(u"a"), "data");
}

TEST_F(SystemTest, ErrorsAreWin32NumbersWithAText) {
  std::filesystem::create_directory(folder_.Path(u"folder").View());
  EXPECT_EQ(Open(u"missing", OpenMode::Read, file_), Error::FileNotFound);
  EXPECT_EQ(Open(u"missing", OpenMode::WriteExisting, file_), Error::FileNotFound);
  EXPECT_EQ(Open(u"folder", OpenMode::Read, file_), Error::AccessDenied);
  // Which error an overlong name gives is left open.
  EXPECT_NE(Open(std::u16string(5000, u'x'), OpenMode::WriteEmptied, file_), Error::None);
  EXPECT_FALSE(file_);

  EXPECT_NE(ErrorText(Error::FileNotFound), u"");
  EXPECT_EQ(ErrorText(Error{0x2FFFFFFF}), u"");
}

TEST_F(SystemTest, PositionsHave64Bits) {
  ASSERT_EQ(Open(u"a", OpenMode::WriteEmptied, file_), Error::None);
  uint32_t moved = 0;
  ASSERT_EQ(file_->Write("abcdef", 6, moved), Error::None);

  char buffer[8];
  // Cut to 32 bits these positions would be -1 and 2, and 2 lies inside the six bytes. Reading
  // past the end is no error but moves nothing, so moved must drop from 6 to 0.
  for (const uint64_t beyond : {uint64_t{0xFFFFFFFF}, uint64_t{0x100000002}}) {
    ASSERT_EQ(file_->Seek(beyond), Error::None);
    ASSERT_EQ(file_->Read(buffer, sizeof buffer, moved), Error::None);
    EXPECT_EQ(moved, 0u);
  }
}

TEST_F(SystemTest, NamesOutsideLatinReachTheDiskUnchanged) {
  // The emoji takes two UTF-16 units, so a conversion that goes unit by unit would spoil the name.
  const std::u16string name = u"\u6E2C\u5B9A \U0001F600.csv";
  ASSERT_EQ(Open(name, OpenMode::WriteEmptied, file_), Error::None);
  EXPECT_EQ(folder_.List(), test::TempFolder::Names{name});
  EXPECT_EQ(FindPaths(folder_.Path(u"*.csv").CStr()), std::vector{test::Text(folder_.Path(name))});
}

TEST_F(SystemTest, RenameReplacesTheTarget) {
  ASSERT_EQ(
      NativeSystem().Rename(folder_.Write(u"new", "1").CStr(), folder_.Write(u"old", "2").CStr()),
      Error::None);
  EXPECT_EQ(folder_.List(), test::TempFolder::Names{u"old"});
  EXPECT_EQ(folder_.Read(u"old"), "1");
}

TEST_F(SystemTest, FindsByWildcard) {
  for (const char16_t* name : {u"run", u"run.csv", u"run.1.csv", u"runs.txt"}) {
    folder_.Write(name, "");
  }
  // The pattern run.* also matches run, which has no dot, and a folder that does not exist gives
  // an empty list, not an error.
  const std::pair<std::u16string_view, test::TempFolder::Names> cases[] = {
      {u"*.csv", {u"run.1.csv", u"run.csv"}},
      {u"run.*", {u"run", u"run.1.csv", u"run.csv"}},
      {u"r?ns*t", {u"runs.txt"}},
      {u"*.none", {}},
      {u"missing/*", {}},
  };
  // Taken by value because the expected names are turned into full paths in place.
  for (auto [pattern, expected] : cases) {
    for (std::u16string& name : expected) name = folder_.Path(name).View();
    std::vector<std::u16string> found = FindPaths(folder_.Path(pattern).CStr());
    std::ranges::sort(found);
    EXPECT_EQ(found, expected) << test::Utf8(pattern);
  }
}

TEST(LocalTimeTest, GoesThereAndBack) {
  // Beyond the range of a signed 32-bit time, and some days into January 2100, so that no time
  // zone moves it to another year.
  constexpr int64_t kIn2100 = 4'103'000'000;
  ASSERT_TRUE(ToLocalTime(kIn2100));
  EXPECT_EQ(ToLocalTime(kIn2100)->tm_year, 200);
  EXPECT_EQ(FromLocalTime(*ToLocalTime(kIn2100)), kIn2100);
  EXPECT_FALSE(ToLocalTime(-1));
  EXPECT_FALSE(ToLocalTime(INT64_MAX));
}

}  // namespace
}  // namespace platform
