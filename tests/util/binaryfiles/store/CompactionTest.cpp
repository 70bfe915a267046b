/*
 * Checks how a store reclaims bytes of its file that no channel uses: measuring their share,
 * rebuilding the free list, packing through a temporary copy with Compact, and packing in place
 * with Relayout. The tests lay channels over a file of known size or text, where dashes mark bytes
 * without an owner, and then compare statistics, the channels' values or the file's final bytes.
 * Refusals are compared by status, some also by text.
 */
#include "support/Fault.h"
#include "util/binaryfiles/FileUtilities.h"
#include "util/binaryfiles/store/StoreFixture.h"

namespace qo::util::file::bin {
namespace {

using test::Fault;
using test::Request;

// A gap of half a percent, with 199 of 200 bytes used, counts as 1, while 99.5 percent gives 99.
// Channels may claim more than the file holds, so 300 of 200 gives -50, and one byte in an empty
// file gives INT16_MIN.
TEST(CompactionTest, MeasuresTheUnusedShare) {
  const struct {
    uint64_t used, dataSize;
    int16_t percent;
  } cases[] = {{100, 200, 50}, {200, 200, 0}, {199, 200, 1},   {1, 200, 99},
               {0, 200, 100},  {0, 0, 0},     {300, 200, -50}, {1, 0, INT16_MIN}};
  for (const auto& entry : cases) {
    const TestStore store(std::string(entry.dataSize, '-'));
    store.Add(0, entry.used);
    EXPECT_EQ(static_cast<int16_t>(store->GetUnusedPercent()), entry.percent);
  }
}

TEST(CompactionTest, RebuildingFindsTheGaps) {
  const TestStore store(std::string(200, '-'));
  store.Add(100, 40);
  store.Add(0, 40);
  for (const uint64_t offset : {20u, 70u, 500u}) store.Add(offset, 0);  // in nobody's way
  store->RebuildUnusedBlocks();
  // The gaps are 40 to 100 and 140 to 200, so 120 of 200 bytes are unused.
  EXPECT_EQ(store->GetUnusedPercent(), 60);
  EXPECT_EQ(store.Statistics().gapsFound, 2u);
  EXPECT_EQ(store.Statistics().averageUnusedSize, 60u);

  IChannel* inside = store.Add(110, 10);
  EXPECT_EQ(FileFailureOf([&] { store->GetUnusedPercent(); }),
            FileFailure(tStatus::BadRange, u"Some Channels have overlapping data"));
  EXPECT_EQ(FileFailureOf([&] { store->RebuildUnusedBlocks(); }),
            FileFailure(tStatus::BadPosition, u"Blocks are overlapping!"));
  inside->Delete();
  store.Add(150, 2, 5);
  EXPECT_EQ(FileFailureOf([&] { store->RebuildUnusedBlocks(); }),
            FileFailure(tStatus::InvalidState, u"This method is not implemented for block mode!"));
}

TEST(CompactionTest, PacksInTheOrderOfTheFileAboveTheThreshold) {
  TestStore store("--aaa---bb");
  IChannel* b = store.Add(8, 2);
  IChannel* a = store.Add(2, 3);
  // Exactly half of the file is unused, and the share must exceed the threshold, so nothing moves
  // yet.
  store->Compact(50);
  EXPECT_EQ(store->GetDataSize(), 10u);
  store->Compact(49);
  // Packing puts a first although b was added first, and both pointers stay usable: this write
  // appends behind b.
  b->Write(kByte, 2, 1, "B");
  EXPECT_EQ(Values(a) + Values(b), "aaabbB");
  EXPECT_TRUE(store.IsAloneInItsFolder());
  EXPECT_EQ(store.Close(), "aaabbB");
}

TEST(CompactionTest, ABlockModeChannelPreventsItUntilRemoved) {
  TestStore store("x-x-aa");
  auto* interleaved = static_cast<ChannelImp*>(store.Add(0, 2, 2));
  store.Add(4, 2);
  EXPECT_EQ(FileFailureOf([&] { store->Compact(0); }).first, tStatus::WriteRefused);

  // Removal leaves the channel pending: its values stay readable until the next Compact drops it.
  store->RemoveChannel(*interleaved);
  EXPECT_EQ(store.Statistics().pendingBlockModeChannels, 1u);
  EXPECT_EQ(Values(interleaved), "xx");
  store->Compact(0);
  EXPECT_EQ(store.Statistics().pendingBlockModeChannels, 0u);
  EXPECT_EQ(Values(interleaved), "");
  EXPECT_EQ(store.Close(), "aa");
}

TEST(CompactionTest, NoFailureLosesAValueOrLeavesTheCopy) {
  // With two strikes, the first attempt to remove the copy may fail as well.
  const std::pair<Request, uint32_t> faulties[] = {
      {Request::Allocation, 1}, {Request::AnyFileOperation, 1}, {Request::AnyFileOperation, 2}};
  for (const auto& [kind, strikes] : faulties) {
    const auto journey = [strikes](Fault& fault) {
      TestStore store("--aaa---bb");
      IChannel* a = store.Add(2, 3);
      IChannel* b = store.Add(8, 2);
      // Puts 0 to 2 and 5 to 8 on the free list. If Compact kept these after packing, "cc" could
      // land on the first two bytes of a.
      store->RebuildUnusedBlocks();

      const auto failure = fault.During([&] { store->Compact(0); });
      EXPECT_EQ(failure != nullptr, fault.HasStruck());
      if (fault.HasStruck(Request::Rename)) {
        EXPECT_EQ(FileFailureOf([&] { std::rethrow_exception(failure); }),
                  FileFailure(tStatus::CannotOpen, u"unable to rename temp file!"));
      }
      EXPECT_TRUE(store.IsAloneInItsFolder());
      if (strikes == 1) {  // a second strike may fail the store's attempt to open its file again
        EXPECT_THROW(GetFileSizeOfPath(store->GetFileName()), Exception) << "the store holds it";
      }

      IChannel* c = store.Create("cc");
      EXPECT_EQ(Values(a) + Values(b) + Values(c), "aaabbcc");
      store->Compact(0);
      EXPECT_EQ(store.Close().size(), 7u);
    };
    EXPECT_GE(test::SweepFaults(kind, journey, strikes), 12u);
  }
}

TEST(CompactionTest, RelayoutPacksInPlace) {
  TestStore store("---aa-bbb");
  store.Add(6, 3);
  store.Add(3, 2);
  // Moves aa to 0 and bbb to 2 but does not shorten the file, so c goes to offset 5 and old bytes
  // remain behind it.
  store->Relayout();
  store.Create("c");
  EXPECT_EQ(store.Close(), "aabbbcbbb");
}

TEST(CompactionTest, RelayoutOverwritesNothingForChannelsThatShareBytes) {
  TestStore store("aabb");
  for (const uint64_t offset : {0u, 0u, 2u}) store.Add(offset, 2);
  EXPECT_EQ(FileFailureOf([&] { store->Relayout(); }).first, tStatus::BadPosition);
  EXPECT_EQ(store.Close(), "aabb");
}

}  // namespace
}  // namespace qo::util::file::bin
