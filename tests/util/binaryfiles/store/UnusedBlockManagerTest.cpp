/*
 * Checks the sorted list of free ranges that a store takes room from: adding ranges, taking the
 * first that fits, and extending into a range at a given offset. ListOf adds ranges in the given
 * order, and Drain empties a copy and returns what it held, so a test can compare the whole
 * contents with plain pairs.
 */
#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <vector>

#include "util/FileChecks.h"
#include "util/binaryfiles/store/UnusedBlockManager.h"

namespace qo::util::file::bin {
namespace {

using test::FileFailure;
using test::FileFailureOf;
using Range = std::pair<uint64_t, uint64_t>;
using Ranges = std::vector<Range>;

UnusedBlockManager ListOf(const Ranges& ranges) {
  UnusedBlockManager list;
  for (const auto& [offset, size] : ranges) list.AddBlock(offset, size);
  return list;
}

// The bytes of the list, taken one by one and joined again.
Ranges Drain(UnusedBlockManager list) {
  // Read before the bytes are taken. Touching blocks that were not merged would count as two here
  // but be joined into one range below.
  const uint32_t count = list.GetCount();
  Ranges ranges;
  for (UnusedBlock byte; list.TakeBlock(1, byte); ++ranges.back().second) {
    if (ranges.empty() || ranges.back().first + ranges.back().second != byte.GetOffset()) {
      ranges.emplace_back(byte.GetOffset(), 0);
    }
  }
  EXPECT_EQ(ranges.size(), count);
  return ranges;
}

TEST(UnusedBlockManagerTest, KeepsRangesInOrderAndMergesThoseThatTouch) {
  const std::pair<Range, Ranges> cases[] = {
      {{20, 10}, {{10, 30}}},
      {{20, 3}, {{10, 13}, {30, 10}}},
      {{27, 3}, {{10, 10}, {27, 13}}},
      {{25, 3}, {{10, 10}, {25, 3}, {30, 10}}},
      {{0, 3}, {{0, 3}, {10, 10}, {30, 10}}},
  };
  for (const auto& [added, expected] : cases) {
    EXPECT_EQ(Drain(ListOf({{30, 10}, {10, 10}, added})), expected);
  }
}

TEST(UnusedBlockManagerTest, RefusesOverlaps) {
  const FileFailure overlap(tStatus::BadPosition, u"Bloocks are overlapping!");
  for (const Range& added : Ranges{{15, 10}, {5, 6}, {5, 20}, {10, 0}, {49, 1}}) {
    EXPECT_EQ(FileFailureOf([&] { ListOf({{10, 10}, {50, 0}, added}); }), overlap);
  }

  // 10 to 21 touches the first block and cuts one byte into the second. The refusal does not leave
  // the list as it was: CheckConsistency fails afterwards.
  UnusedBlockManager list = ListOf({{0, 10}, {20, 10}});
  EXPECT_EQ(FileFailureOf([&] { list.AddBlock(10, 11); }), overlap);
  EXPECT_EQ(FileFailureOf([&] { list.CheckConsistency(); }),
            FileFailure(tStatus::InvalidState, u"Overlapping blocks!"));
}

TEST(UnusedBlockManagerTest, TakesTheFirstBlockThatFits) {
  UnusedBlockManager list = ListOf({{0, 4}, {10, 8}, {30, 100}});
  std::array<uint64_t, 3> sizes;
  list.GetStatistics(&sizes[0], &sizes[1], &sizes[2]);
  EXPECT_EQ(sizes, (std::array<uint64_t, 3>{37, 100, 4}));

  UnusedBlock block;
  // 8 skips the 4 bytes at 0 and uses up the block at 10; 50 comes off the front of the next one,
  // leaving 80 to 130. A request for zero bytes succeeds and takes nothing.
  for (const auto& [offset, size] : Ranges{{10, 8}, {30, 50}, {0, 0}}) {
    EXPECT_TRUE(list.TakeBlock(size, block));
    EXPECT_EQ(Range(block.GetOffset(), block.GetSize()), Range(offset, size));
  }
  EXPECT_FALSE(list.TakeBlock(51, block));
  EXPECT_EQ(Drain(list), (Ranges{{0, 4}, {80, 50}}));
}

TEST(UnusedBlockManagerTest, ExtendsByWholeValues) {
  const struct {
    Range block;
    uint64_t taken;
    Ranges left;
  } cases[] = {
      {{100, 30}, 7, {{128, 2}}}, {{100, 50}, 10, {{140, 10}}}, {{100, 8}, 2, {}},
      {{100, 7}, 0, {{100, 7}}},  {{104, 50}, 0, {{104, 50}}},  {{96, 50}, 0, {{96, 50}}},
  };
  uint64_t taken = 0;
  for (const auto& entry : cases) {
    UnusedBlockManager list = ListOf({entry.block});
    // Asks for 2 to 10 values of 4 bytes right at 100. 30 bytes hold 7 values and leave 2 bytes, 7
    // bytes hold only one value and stay whole, and a block at 96 or 104 does not start there.
    EXPECT_EQ(list.TryExtend(100, 2, 10, 4, &taken) ? taken : 0, entry.taken);
    EXPECT_EQ(Drain(list), entry.left);
  }
  const FileFailure refusal(tStatus::InvalidState, u"Parameter Range!");
  EXPECT_EQ(FileFailureOf([&] { ListOf({}).TryExtend(0, 2, 1, 4, &taken); }), refusal);
  EXPECT_EQ(FileFailureOf([&] { ListOf({}).TryExtend(0, 1, 2, 0, &taken); }), refusal);
}

}  // namespace
}  // namespace qo::util::file::bin
