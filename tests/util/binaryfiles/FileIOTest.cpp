/*
 * Checks the file handles, the temporary files and the path helpers of the file library against a
 * real folder. A handle opens its file when first used, even without a call of Open, and keeps a
 * position from which the calls without an offset continue, so the order of calls within a test
 * matters. Errors are compared by code and message; where a failure is hard to provoke, Fault
 * makes a chosen system request fail while the action runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "support/Fault.h"
#include "support/TempFolder.h"
#include "util/FileChecks.h"
#include "util/binaryfiles/FileIOTmpPtr.h"
#include "util/binaryfiles/FileTemp.h"
#include "util/binaryfiles/FileUtilities.h"

namespace qo::util::file {
namespace {

namespace fs = std::filesystem;
using namespace std::literals;
using test::Fault;
using test::FileFailure;
using test::FileFailureOf;
using test::Request;
using test::Text;
using Names = test::TempFolder::Names;

class FileIOTest : public testing::Test {
 protected:
  // Each call makes a handle of its own. One used as a temporary is released at the end of its
  // statement, so the next statement starts afresh.
  FileIOPtr Handle(std::u16string_view name, bool readOnly = false) {
    return Adopt(CreateFileIO(folder_.Path(name), readOnly));
  }

  test::TempFolder folder_;
};

TEST_F(FileIOTest, OnlyCreateOnAWritableHandleEmptiesAFile) {
  folder_.Write(u"a", "data");
  Handle(u"a", true)->Open(OpenMode::Create);
  Handle(u"a")->Open(OpenMode::Existing);
  EXPECT_EQ(Handle(u"a")->GetSize(), 4u);
  Handle(u"a")->Open(OpenMode::Create);
  EXPECT_EQ(GetFileSizeOfPath(folder_.Path(u"a")), 0u);

  // Asking for the size is enough to open the file, and to create it if it is missing.
  EXPECT_EQ(Handle(u"new")->GetSize(), 0u);
  Handle(u"a")->Delete();
  EXPECT_EQ(folder_.List(), Names{u"new"});
}

TEST_F(FileIOTest, AFailedOpenNamesThePathAndTheReason) {
  const auto quoted = [&](auto name) { return u"\"" + Text(folder_.Path(name)) + u"\""; };
  EXPECT_EQ(
      FileFailureOf([&] { Handle(u"missing", true)->Open(OpenMode::Create); }),
      FileFailure(tStatus::CannotOpen, u"Unable to open " + quoted(u"missing") + u" to read! (" +
                                           Text(FormatSystemError(2)) + u")"));
  // Windows refuses to open a folder as a file with error 5, access denied; error 2 above stands
  // for a missing file.
  fs::create_directory(folder_.Path(u"folder").View());
  EXPECT_EQ(FileFailureOf([&] { Handle(u"folder")->Open(OpenMode::Existing); }),
            FileFailure(tStatus::AccessDenied, u"No access rights to open " + quoted(u"folder") +
                                                   u" to read & write! (" +
                                                   Text(FormatSystemError(5)) + u")"));
  // System messages usually end in a line break, which would tear the closing bracket off.
  EXPECT_EQ(FormatSystemError(2).FindFirstOf(u"\r\n"), kbl::NoPos);
}

TEST_F(FileIOTest, WritesReadsAndCuts) {
  const FileIOPtr file = Handle(u"a");
  file->Fill(0, 6, '-');
  file->WriteAt(1, 2, "ab");
  // Bytes 0 to 5 are filled, so writing at 7 leaves a gap at 6 that reads as zero.
  file->WriteByteAt(7, 'z');
  EXPECT_EQ(file->ReadByteAt(2), 'b');

  char buffer[10];
  uint64_t read = 0;
  // The last read ended at 3, and of the ten bytes asked for, the five from 3 to 7 exist.
  EXPECT_EQ(file->ReadSome(sizeof buffer, buffer, read), 5u);
  EXPECT_EQ(std::string(buffer, read), "---\0z"s);
  EXPECT_EQ(FileFailureOf([&] { file->ReadAt(4, sizeof buffer, buffer); }),
            FileFailure(tStatus::ReadFailed, u"Not enough bytes read from file!"));

  file->TruncateAt(3);
  file->Write(1, "!");
  file->Close();
  EXPECT_EQ(folder_.Read(u"a"), "-ab!");

  // Three bytes more than one buffer holds, so a single piece is not enough for Fill.
  const uint64_t twoPieces = file->GetMaxBufferSize() + 3;
  file->Fill(1, twoPieces, 'x');
  EXPECT_EQ(file->GetSize(), twoPieces + 1);
  EXPECT_EQ(file->ReadByteAt(twoPieces), 'x');
  // Empties the file although the last read left the position at its end.
  file->Truncate();
  EXPECT_EQ(file->GetSize(), 0u);
}

TEST_F(FileIOTest, ReportsEveryFailureOfTheSystem) {
  const FileIOPtr file = Handle(u"a");
  // The cases share one handle and run in order, so closing and deleting come last. Only the start
  // of each message is compared.
  const struct {
    Request request;
    std::function<void()> action;
    tStatus code;
    std::u16string_view start;
  } cases[] = {
      {Request::Write, [&] { file->Write(2, "ab"); }, tStatus::WriteFailed, u"Writing data"},
      {Request::Read, [&] { file->ReadByteAt(0); }, tStatus::ReadFailed, u"Reading data"},
      {Request::Seek, [&] { file->Seek(0); }, tStatus::BadPosition, u"unable to move"},
      {Request::GetSize, [&] { file->GetSize(); }, tStatus::BadHandle, u"unable to determine"},
      {Request::Flush, [&] { file->Flush(); }, tStatus::BadHandle, u"Unable to flush"},
      {Request::SetEnd, [&] { file->Truncate(); }, tStatus::CannotResize, u"Unable to resize \""},
      {Request::Allocation, [&] { file->Fill(0, 1, 0); }, tStatus::OutOfMemory, u"Unable to alloc"},
      {Request::Close, [&] { file->Close(); }, tStatus::BadHandle, u"unable to close"},
      {Request::Remove, [&] { file->Delete(); }, tStatus::BadHandle, u"unable to delete"},
  };
  for (const auto& entry : cases) {
    const auto [code, text] =
        FileFailureOf([&] { Fault(entry.request).Around(std::ref(entry.action)); });
    EXPECT_EQ(code, entry.code);
    EXPECT_TRUE(text.starts_with(entry.start)) << test::Utf8(text);
  }
}

TEST_F(FileIOTest, RecognisesTheByteOrderMark) {
  // Too short, half a mark, and the mark of the opposite byte order.
  for (const char* bytes : {"", "\xFF", "\xFE\xFF"}) {
    EXPECT_FALSE(IsUnicodeFile(folder_.Write(u"a", bytes)));
  }
  WriteUnicodeBom(Handle(u"a").Get());
  EXPECT_EQ(folder_.Read(u"a"), "\xFF\xFE");
  EXPECT_TRUE(IsUnicodeFile(folder_.Path(u"a")));
}

TEST_F(FileIOTest, KnowsAgeAndWriteProtection) {
  const kbl::String old = folder_.Write(u"old", ""), young = folder_.Write(u"young", "");
  const kbl::String missing = folder_.Path(u"missing");
  fs::last_write_time(old.View(), fs::last_write_time(young.View()) - 10min);
  EXPECT_TRUE(IsFileOlder(old, young));
  EXPECT_FALSE(IsFileOlder(young, old));
  // A missing file counts as older, even than another missing one.
  EXPECT_TRUE(IsFileOlder(missing, missing));
  EXPECT_FALSE(IsFileOlder(old, missing));

  fs::permissions(old.View(), fs::perms::owner_read);
  EXPECT_TRUE(IsFileReadOnly(old));
  EXPECT_FALSE(IsFileReadOnly(young));
  EXPECT_FALSE(IsFileReadOnly(missing));
  fs::permissions(old.View(), fs::perms::owner_all);
}

TEST_F(FileIOTest, DeletesByTheLiteralBaseName) {
  for (const char16_t* name : {u"run", u"run.csv", u"run.1.bin", u"runs.csv"}) {
    folder_.Write(name, "");
  }
  // Wildcards are taken literally and match nothing here. Further down, run.txt does not exist,
  // but its base name takes run, run.csv and run.1.bin with it, while runs.csv stays.
  DeleteFilesWithBaseName(folder_.Path(u"*.csv"));
  DeleteFilesWithBaseName(folder_.Path(u"ru?.csv"));
  EXPECT_EQ(folder_.List().size(), 4u);
  DeleteFilesWithBaseName(folder_.Path(u"run.txt"));
  EXPECT_EQ(folder_.List(), Names{u"runs.csv"});
}

TEST_F(FileIOTest, ATemporaryFileLivesFromGetToReset) {
  FileIOTmpPtr holder;
  EXPECT_EQ(folder_.List(), Names{});
  EXPECT_EQ(holder.Get(), holder.Get());
  ASSERT_EQ(folder_.List().size(), 1u);
  EXPECT_TRUE(folder_.List()[0].starts_with(u"QO"));
  holder.Reset();
  EXPECT_EQ(folder_.List(), Names{});
}

TEST_F(FileIOTest, NoSingleFailureLeavesATemporaryFile) {
  for (const Request kind : {Request::Allocation, Request::AnyFileOperation}) {
    const uint64_t faults = test::SweepFaults(kind, [](Fault& fault) {
      // A fresh folder per round, set up outside During, so that the fault hits only the action.
      const test::TempFolder folder;
      fault.During([] { FileIOTmpPtr().Get()->Write(2, "ab"); });
      EXPECT_EQ(folder.List().size(), 0u);
    });
    // Guards against a sweep that ends before it has failed much at all.
    EXPECT_GE(faults, 5u);
  }
}

TEST_F(FileIOTest, FileTempStartsEmptyAndStays) {
  {
    // Unlike the holder above, it empties an existing file and leaves it in place when destroyed.
    FileTemp file(folder_.Write(u"a", "old text"));
    file.Write(2, "ab");
    file.WriteByte('c');
  }
  EXPECT_EQ(folder_.Read(u"a"), "abc");
}

}  // namespace
}  // namespace qo::util::file
