/*
 * Checks where a store puts its channels as they are created, grown, moved, copied and deleted,
 * and that their values survive this. Directed tests trace exact offsets, capacities and file
 * bytes; others inject failures or apply random operations to a store and to plain strings side by
 * side. CheckRooms serves both of the latter: it lays the channels' rooms over a copy of the free
 * list, which refuses overlaps.
 */
#include <array>
#include <functional>
#include <random>
#include <vector>

#include "support/Fault.h"
#include "util/binaryfiles/store/StoreFixture.h"

namespace qo::util::file::bin {
namespace {

using namespace std::literals;
using test::Fault;
using test::Request;
using Action = std::function<void()>;
using Place = std::pair<uint64_t, uint64_t>;  // the offset and the capacity

Place PlaceOf(const IChannel* channel) {
  return {channel->GetDescriptor()->fileOffset, channel->GetDescriptor()->capacity};
}

// Throws if a byte belongs to two channels, or to a channel and the free list.
void CheckRooms(const TestStore& store, const std::vector<IChannel*>& channels) {
  UnusedBlockManager claimed = store->GetFreeList();
  claimed.CheckConsistency();
  for (const IChannel* channel : channels) {
    const ChannelDescriptor& descriptor = *channel->GetDescriptor();
    // An empty channel owns no bytes, and its offset may lie inside another's room.
    if (descriptor.capacity == 0) continue;
    claimed.AddBlock(descriptor.fileOffset, descriptor.BytesOf(descriptor.capacity));
  }
  // Claims what lies behind the data, so a room that reaches past the end counts as an overlap
  // too.
  claimed.AddBlock(store->GetDataSize(), UINT32_MAX);
}

TEST(StoreTest, GrowsInTheCheapestWay) {
  TestStore store;
  store->SetGrowFactor(2, false);
  IChannel* a = store->CreateEmptyChannel(kByte, ByteOrder::Default);
  a->Resize(2);
  a->Write(kByte, 2, 1, "a");
  EXPECT_EQ(PlaceOf(a), Place(0, 3)) << "at the end, without a reserve";

  IChannel* b = store.Create("bb");
  IChannel* c = store.Create("cccccc");
  // b lies directly behind a and no block is free, so a moves behind c to 11, with twice its 3
  // values as capacity.
  a->Resize(4);
  a->Resize(5);
  EXPECT_EQ(PlaceOf(a), Place(11, 6)) << "moved to the end, then within its reserve";

  c->Delete();
  // c left 5 to 11 free. b doubles to 4 values by taking two bytes of that, which leaves 7 to 11.
  b->Write(kByte, 2, 1, "B");
  EXPECT_EQ(PlaceOf(b), Place(3, 4)) << "into the block behind it";

  // The first free block, a's old room from 0 to 3, takes d and then ee. When d grows, ee is in
  // its way, so it moves to 7.
  IChannel* d = store.Create("d");
  store.Create("ee");
  d->Write(kByte, 1, 1, "D");
  EXPECT_EQ(PlaceOf(d), Place(7, 2)) << "moved into a free block";

  const FileStatistics seen = store.Statistics();
  EXPECT_EQ((std::array{seen.grownAtEnd, seen.movedToEnd, seen.grownIntoUnused, seen.placedInUnused,
                        seen.minUnusedSize, seen.maxUnusedSize}),
            (std::array<uint64_t, 6>{2, 1, 1, 3, 1, 2}));
  store->ResetStatistics();
  EXPECT_EQ(store.Statistics().placedInUnused, 0u);
  EXPECT_EQ(store.Statistics().unusedBlockCount, 2u);

  // Fill covers b's capacity of 4 although it holds 3 values. In the result, the leading d is the
  // byte that d left behind, cc remains from c, and the two values of a that were never written
  // are zeros, with 0xFF behind its last written one.
  b->Fill('#');
  EXPECT_EQ(store.Close(), "dee####dDcc\0\0a\xFF\xFF\xFF"s);
}

TEST(StoreTest, ACopyTakesTheWholeRoomAndIsPadded) {
  TestStore store("ab-");
  IChannel* source = store.Add(0, 2);
  store->SetGrowFactor(2, false);
  // The copy gets 3 to 5, and the file ends up with one more 0xFF at 6, outside that capacity; the
  // same happens at 14 behind the duplicate.
  EXPECT_EQ(PlaceOf(store->CopyChannelToEnd(source, 3)), Place(3, 3));
  source->Write(kByte, 2, 1, "c");
  store->SetGrowFactor(1, false);
  EXPECT_EQ(PlaceOf(store->DuplicateChannel(source)), Place(11, 3));
  EXPECT_EQ(store.Close(), "ab-ab\377\377abc\377abc\377");
}

TEST(StoreTest, MovesMoreThanOneBufferHolds) {
  const TestStore store;
  std::string bytes(Adopt(CreateFileIO(u"", true))->GetMaxBufferSize(), '-');
  bytes += "tail";
  IChannel* copy = store->DuplicateChannel(store.Create(bytes));
  EXPECT_TRUE(Values(copy) == bytes);
}

TEST(StoreTest, TheAdaptiveGrowFactorCycles) {
  const TestStore store;
  store->SetGrowFactor(0.5, false);
  EXPECT_EQ(store->GetGrowFactor(), 1.0);
  store->SetGrowFactor(2, true);
  // Reading the factor advances a cycle of 14 steps, from 0.8 times the factor upwards by 0.05
  // each: 1.6 to 2.9 for a factor of 2, then 1.6 again.
  for (int call = 0; call < 15; ++call) {
    EXPECT_NEAR(store->GetGrowFactor(), 1.6 + 0.1 * (call % 14), 1e-12);
  }
  store->SetGrowFactor(1, true);
  EXPECT_EQ(store->GetGrowFactor(), 1.0);
  // The position in the cycle outlives SetGrowFactor. The call at factor 1 was the 16th adaptive
  // one and was held at 1; the next is the 17th, which gives 0.9 times 10.
  store->SetGrowFactor(10, true);
  EXPECT_DOUBLE_EQ(store->GetGrowFactor(), 9.0);
}

TEST(StoreTest, HoldsNumbersAndTimes) {
  const TestStore store;
  const uint64_t sizes[] = {0, 1, 2, 4, 8, 4, 8, 0, 0, 0, 0, 0, 0, 16, 2, 4, 8, 1, 0};
  // The index is the type's numeric code; 0 is expected where the store does not support the code.
  for (uint32_t code = 0; code < std::size(sizes); ++code) {
    const FileDataType type{code};
    EXPECT_EQ(store->IsDataTypeSupported(type) ? GetDataTypeSize(type) : 0, sizes[code]);
  }
}

TEST(StoreTest, RefusesBadRequests) {
  const TestStore store("abcdef"), readOnly("abcdef", true);
  IChannel* foreign = readOnly.Add(0, 2);
  ChannelDescriptor otherCase = store.Describe(0, 2);
  // A file name that differs only in case still denotes this file, so the channel is accepted.
  otherCase.fileName[otherCase.fileName.Length() - 1] = u'N';
  IChannel* own = store->AddChannel(otherCase);

  const FileFailure guarded(tStatus::WriteRefused, u"Tried to write to write protected file!");
  // The read-only store refuses even Compact(100), although no unused share can exceed that
  // threshold: the write guard does not wait for the measuring.
  const std::pair<Action, FileFailure> cases[] = {
      {[&] { CreateBinaryFileOnIO(nullptr, {}, true); },
       {tStatus::InvalidState, u"FileIO invalid!"}},
      {[&] { store->AddChannel(*foreign->GetDescriptor()); },
       {tStatus::WrongChannel, u"Channel does not belong to this file!"}},
      {[&] { store->CreateEmptyChannel(FileDataType::String, {}); },
       {tStatus::UnknownType, u"Data type unknown at this method!"}},
      {[&] { store->CopyChannelToEnd(own, 1); },
       {tStatus::BadRange, u"Size must be greater or equal to append a channel!"}},
      {[&] { store->DuplicateChannel(foreign); }, {tStatus::NotImplemented, u"Not implemented!"}},
      {[&] { store->DuplicateChannel(nullptr); }, {tStatus::InvalidState, u"Channel invalid!"}},
      {[&] { store->CopyChannelToEnd(nullptr, 1); }, {tStatus::InvalidState, u"Channel invalid!"}},
      {[&] { store->DuplicateChannel(store.Add(0, 2, 3)); },
       {tStatus::NotImplemented, u"Writing on block mode is not implemented!"}},
      {[&] { Fault(Request::Allocation).Around([&] { store.Create("x"); }); },
       {tStatus::OutOfMemory, u"Insufficent memory"}},
      {[&] { readOnly.Create("x"); }, guarded},
      {[&] { readOnly->DuplicateChannel(foreign); }, guarded},
      {[&] { readOnly->Flush(); }, guarded},
      {[&] { readOnly->Compact(100); }, guarded},
      {[&] { readOnly->RebuildUnusedBlocks(); }, guarded},
  };
  for (const auto& [action, failure] : cases) EXPECT_EQ(FileFailureOf(action), failure);
}

TEST(StoreTest, AFailureHarmsNoValueThatWasStored) {
  for (const Request kind : {Request::Allocation, Request::AnyFileOperation}) {
    const uint64_t faults = test::SweepFaults(kind, [](Fault& fault) {
      const TestStore store;
      IChannel* a = store.Create("aaaaaa");
      IChannel* b = store.Create("bb");
      IChannel* c = store.Create("cccc");
      const auto failure = fault.During([&] {
        a->Write(kByte, 6, 1, "A");  // moves to the end
        b->Resize(3);                // moves into the old room of a
        b->Resize(4);                // grows where it is
        c->Resize(2);
        store->DuplicateChannel(store.Create("x"));
        store->RebuildUnusedBlocks();
      });
      EXPECT_EQ(failure != nullptr, fault.HasStruck());
      CheckRooms(store, {a, b, c});
      // The fault may have stopped any of the steps, so only values that no step gives up are
      // compared: c may hold 4 or 2 by now.
      EXPECT_EQ(Values(a, 0, 6) + Values(b, 0, 2) + Values(c, 0, 2), "aaaaaabbcc");
    });
    EXPECT_GE(faults, 10u);
  }
}

// Does the same to a store and to plain strings.
class RandomRun {
 public:
  // Of 24 draws, 17 write or resize and 3 delete. An empty run has to create first, since Below(0)
  // would divide by zero. The limit of 8 holds back Create but not the duplicates.
  void Step() {
    if (channels_.empty() || (channels_.size() < 8 && Below(6) == 0)) return Create();
    const size_t index = Below(channels_.size());
    switch (Below(24)) {
      case 0: return store_->RebuildUnusedBlocks();
      case 1: return Below(8) == 0 ? Compact() : Relayout();
      case 2: return store_->SetGrowFactor(1 + static_cast<double>(Below(3)) / 2, Below(2) == 0);
      case 3: return Keep(store_->DuplicateChannel(channels_[index]), expected_[index]);
      case 4:
      case 5:
      case 6: return Delete(index);
      default: return Below(2) == 0 ? Write(index) : Resize(index);
    }
  }

  void Check() const {
    CheckRooms(store_, channels_);
    for (size_t i = 0; i < channels_.size(); ++i) ASSERT_EQ(Values(channels_[i]), expected_[i]);
    ASSERT_LE(store_->GetUnusedPercent(), 100);
  }

 private:
  uint64_t Below(uint64_t limit) { return random_() % limit; }

  std::string Letters(uint64_t size) {
    std::string bytes(size, 0);
    for (char& byte : bytes) byte = static_cast<char>('a' + Below(26));
    return bytes;
  }

  // Keeps the two vectors parallel. bytes is taken by value, so an element of expected_ can be
  // passed although push_back may reallocate.
  void Keep(IChannel* channel, std::string bytes) {
    channels_.push_back(channel);
    expected_.push_back(std::move(bytes));
  }

  void Create() {
    const auto type = std::array{kByte, FileDataType::Int32, FileDataType::Time}[Below(3)];
    const std::string bytes = Letters(Below(6) * GetDataTypeSize(type));
    Keep(store_.Create(bytes, type), bytes);
  }

  void Delete(size_t index) {
    channels_[index]->Delete();
    channels_.erase(channels_.begin() + static_cast<ptrdiff_t>(index));
    expected_.erase(expected_.begin() + static_cast<ptrdiff_t>(index));
  }

  void Write(size_t index) {
    const ChannelDescriptor& descriptor = *channels_[index]->GetDescriptor();
    // start may equal the count, which appends. A write past the end grows both sides: with 3
    // values, writing 4 from index 2 on makes 6.
    const uint64_t start = Below(descriptor.count + 1), count = Below(8);
    const std::string bytes = Letters(descriptor.BytesOf(count));
    channels_[index]->Write(descriptor.dataType, start, count, bytes.data());
    expected_[index].replace(descriptor.BytesOf(start), bytes.size(), bytes);
  }

  void Resize(size_t index) {
    IChannel* channel = channels_[index];
    const uint64_t before = channel->GetSize(), count = Below(12);
    channel->Resize(count);
    // New values are undefined, so they are read back once and must stay the same from then on.
    if (count > before) expected_[index] += Values(channel, before, count - before);  // undefined
    expected_[index].resize(channel->GetDescriptor()->BytesOf(count));
  }

  void Compact() {
    store_->Compact(0);
    EXPECT_EQ(store_->GetUnusedPercent(), 0);
  }

  void Relayout() {
    try {
      store_->Relayout();
      EXPECT_EQ(store_->GetUnusedPercent(), 0);
    } catch (const Exception& failure) {
      // Relayout may refuse, but only with this text, and the Check after the step still expects
      // the old values.
      EXPECT_EQ(test::Text(failure.GetText()), u"Channels are overlapping!");
    }
  }

  std::mt19937 random_{1};
  TestStore store_;
  std::vector<IChannel*> channels_;
  std::vector<std::string> expected_;
};

TEST(StoreTest, AgreesWithPlainStringsThroughRandomOperations) {
  RandomRun run;
  for (int step = 0; step < 3000; ++step) {
    run.Step();
    ASSERT_NO_FATAL_FAILURE(run.Check()) << "step " << step;
  }
}

}  // namespace
}  // namespace qo::util::file::bin
