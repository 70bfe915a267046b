/*
 * Reads, writes, resizes and swaps the channels of a binary store and compares the results with
 * known bytes. A channel is either created by the store, which appends its values to the file, or
 * laid over existing bytes by a descriptor. In the second case value i lies at the channel's
 * offset plus the offset within the block, plus i / valuesPerBlock strides, plus i %
 * valuesPerBlock value sizes. Values returns what a channel reads, and closing a TestStore yields
 * the bytes of its file, so both sides can be compared.
 */
#include <algorithm>
#include <functional>
#include <random>

#include "util/binaryfiles/store/StoreFixture.h"

namespace qo::util::file::bin {
namespace {

using Action = std::function<void()>;

// The generator starts from its fixed default seed, so each run gets the same bytes. Irregular
// bytes make a value taken from the wrong place show up.
std::string Noise(size_t size) {
  std::string bytes(size, 0);
  std::ranges::generate(bytes, [random = std::minstd_rand()]() mutable { return random() >> 8; });
  return bytes;
}

TEST(ChannelTest, ReadsWhatExists) {
  const TestStore store("--aabbcc");
  ChannelDescriptor layout = store.Describe(1, 3, 2, FileDataType::Int16);
  // Offset 1 plus 1 makes the values start at byte 2: aa, bb, cc, two bytes apart.
  layout.intraBlockOffset = 1;
  IChannel* channel = store->AddChannel(layout);
  channel->Write(FileDataType::Int16, 1, 1, "BB");  // a stride of one value is contiguous
  EXPECT_EQ(Values(channel, 1, 10), "BBcc");
  EXPECT_EQ(Values(channel, 3, 1) + Values(channel, 9, 1), "");

  char buffer[4];
  uint64_t read = 1;
  // Four bytes are promised from byte 6 of an eight-byte file, so this is an error and the count
  // is reset to 0.
  EXPECT_EQ(FileFailureOf([&] { store.Add(6, 4)->Read(kByte, 0, 4, &read, buffer); }),
            FileFailure(tStatus::ReadFailed, u"Not enough bytes read from file!"));
  EXPECT_EQ(read, 0u);
}

TEST(ChannelTest, ReversesBytesOnReadingOnly) {
  const test::TempFolder folder;
  const FileIOPtr handle = Adopt(CreateFileIO(folder.Path(u"a"), false));
  const IFilePtr store = Adopt(CreateBinaryFileOnIO(handle.Get(), ByteOrder::Reversed, false));
  // Default takes over the reversed order of the store, AsStored overrides it. The copy duplicates
  // the stored bytes unreversed, otherwise reading it would turn them back.
  IChannel* reversed = store->CreateChannel(FileDataType::Int32, 2, "abcdefgh", ByteOrder::Default);
  EXPECT_EQ(Values(reversed), "dcbahgfe");
  EXPECT_EQ(Values(store->DuplicateChannel(reversed)), "dcbahgfe");
  EXPECT_EQ(Values(store->CreateChannel(FileDataType::Int16, 1, "xy", ByteOrder::AsStored)), "xy");
  handle->Close();
  EXPECT_EQ(folder.Read(u"a"), "abcdefghabcdefghxy");
}

TEST(ChannelTest, GathersInterleavedValuesUpToTheEndOfTheFile) {
  const struct {
    uint64_t stride, perBlock, count;
  } layouts[] = {{8, 1, 400},  {1500, 1, 5},   {1 << 20, 1, 4}, {12, 2, 4101},
                 {12, 3, 100}, {70000, 5, 23}, {1 << 20, 9, 20}};
  for (const auto& entry : layouts) {
    const auto position = [&](uint64_t i) {
      // With two values in a block of 12 bytes, value 3 lies at 5 + 12 + 4 = 21.
      return 5 + i / entry.perBlock * entry.stride + i % entry.perBlock * 4;
    };
    // The file ends right behind the last value, so its last block is short of a full stride.
    const std::string bytes = Noise(position(entry.count - 1) + 4);
    std::string expected;
    for (uint64_t i = 0; i < entry.count; ++i) expected += bytes.substr(position(i), 4);

    const TestStore store(bytes, /*readOnly=*/true);
    ChannelDescriptor layout = store.Describe(2, entry.count, entry.stride, FileDataType::Float32);
    layout.intraBlockOffset = 3;
    layout.valuesPerBlock = entry.perBlock;
    IChannel* channel = store->AddChannel(layout);
    for (uint64_t start = 0; start < 4; ++start) {
      // Counts beyond the end are cut on both sides. A layout with fewer than three values would
      // make the unsigned count - 3 wrap.
      for (const uint64_t count : {uint64_t{1}, uint64_t{3}, entry.count - 3, entry.count}) {
        EXPECT_TRUE(Values(channel, start, count) == expected.substr(start * 4, count * 4))
            << "stride " << entry.stride << ", " << count << " from " << start;
      }
    }
  }
}

TEST(ChannelTest, ASizeCanFollowFromTheFile) {
  const TestStore store("-ab-cd-ef-");
  ChannelDescriptor layout = store.Describe(0, 0, 3);
  layout.fixedSize = false;
  layout.valuesPerBlock = 2;
  layout.intraBlockOffset = 1;
  IChannel* channel = store->AddChannel(layout);
  EXPECT_EQ(Values(channel), "abcdef");
  // Three bytes appended at 10 complete the next block: g and h lie at 10 and 11.
  store.Create("gh-");
  EXPECT_EQ(Values(channel), "abcdefgh");

  layout.intraBlockOffset = 14;
  EXPECT_EQ(store->AddChannel(layout)->GetSize(), 0u);

  // Such values are not in the channel's room, so a copy of that would hold none of them.
  layout.intraBlockOffset = 0;
  layout.blockStride = layout.valuesPerBlock = 1;
  EXPECT_EQ(FileFailureOf([&] { store->DuplicateChannel(store->AddChannel(layout)); }).first,
            tStatus::NotImplemented);
}

TEST(ChannelTest, RefusesEveryChangeUnlessItIsWritable) {
  const TestStore store("abcdef"), readOnly("abcdef", true);
  ChannelDescriptor unsized = store.Describe(0, 2, 3);
  unsized.fixedSize = false;
  // The order of the checks shows here: the unsized channel also has blocks, and the second one is
  // also write-protected, yet each reports the earlier reason.
  const std::pair<IChannel*, const char16_t*> cases[] = {
      {store->AddChannel(unsized),
       u"Write access is not implemented for channels that do not have a fixed size!"},
      {readOnly.Add(0, 2, 3), u"Write access is not implemented for block mode channels!"},
      {readOnly.Add(0, 2), u"Try to write to protected file!"},
  };
  for (const auto& entry : cases) {
    IChannel* channel = entry.first;
    for (const Action& change : std::initializer_list<Action>{
             [=] { channel->Resize(1); }, [=] { channel->Delete(); }, [=] { channel->Fill(0); },
             [=] { channel->Write(kByte, 0, 1, "x"); }, [=] { channel->Swap(channel); }}) {
      EXPECT_EQ(FileFailureOf(change), FileFailure(tStatus::WriteRefused, entry.second));
    }
  }
}

TEST(ChannelTest, RefusesBadRequestsAndKeepsItsValues) {
  TestStore store;
  IChannel* bytes = store.Create("abcd");
  IChannel* wide = store.Create("12345678", FileDataType::Int64);
  IChannel* deleted = store.Create("");
  deleted->Delete();
  // A stride of 2^63 puts the third block at 2^64, which wraps to 0.
  const auto readBlocks = [&](uint64_t stride, uint64_t perBlock) {
    ChannelDescriptor layout = store.Describe(0, 3, stride);
    layout.valuesPerBlock = perBlock;
    Values(store->AddChannel(layout));
  };

  const FileFailure gone(tStatus::Deleted, u"Has been deleted before");
  const FileFailure wraps(tStatus::BadRange, u"Offset or size out of range!");
  // Times eight, this is 2^64 + 8, which wraps to 8, the true size of the channel wide, so an
  // unchecked product would look valid.
  constexpr uint64_t kWrapsTimesEight = (uint64_t{1} << 61) + 1;
  uint64_t read = 0;
  const std::pair<Action, FileFailure> cases[] = {
      {[&] { bytes->Read(FileDataType::Int8, 0, 0, &read, nullptr); },
       {tStatus::TypeMismatch, u"Invalid datatype! No automatical conversion is done!"}},
      {[&] { bytes->Write(FileDataType::Int8, 0, 1, "x"); },
       {tStatus::TypeMismatch, u"Value type differs"}},
      {[&] { store.Create("")->Write(kByte, 5, 1, "x"); },
       {tStatus::BadRange, u"Unable to create new channel with value offset != 0"}},
      {[&] { bytes->Swap(nullptr); },
       {tStatus::WrongChannel, u"Unable to swap this channels because of different types!"}},
      {[&] { readBlocks(2, 0); }, {tStatus::BadRange, u"A block must include at least one value!"}},
      {[&] { readBlocks(2, 3); },
       {tStatus::BadRange, u"The values of a block do not fit inside its stride!"}},
      {[&] { deleted->Delete(); }, gone},
      {[&] { deleted->Resize(1); }, gone},
      {[&] { deleted->Write(kByte, 0, 1, "x"); }, gone},
      {[&] { readBlocks(uint64_t{1} << 63, 1); }, wraps},
      {[&] { Values(bytes, UINT64_MAX, 2); }, wraps},
      {[&] { Values(store.Add(UINT64_MAX, 3), 1, 2); }, wraps},
      {[&] { bytes->Write(kByte, UINT64_MAX, 2, "xy"); }, wraps},
      {[&] { bytes->Resize(UINT64_MAX - 9); }, wraps},
      {[&] { wide->Resize(kWrapsTimesEight); }, wraps},
      {[&] { store->CopyChannelToEnd(wide, kWrapsTimesEight); }, wraps},
      {[&] { store->CreateChannel(FileDataType::Int64, kWrapsTimesEight, "", {}); }, wraps},
      {[&] { store->SetGrowFactor(1e300, false), bytes->Resize(5); }, wraps},
  };
  for (const auto& [action, failure] : cases) EXPECT_EQ(FileFailureOf(action), failure);
  EXPECT_EQ(Values(bytes) + Values(wide), "abcd12345678");
  EXPECT_EQ(store.Close(), "abcd12345678");
}

TEST(ChannelTest, SwappedValuesStayInTheCareOfTheirStore) {
  TestStore one("--"), two("---");
  IChannel* a = one.Create("aa");
  IChannel* b = two.Create("bbbb", FileDataType::Int16);
  IChannel* c = one.Create("c");
  c->Delete();

  // After both swaps a holds bbbb, b is the deleted one and c holds aa. The bytes stay in their
  // own files: Compact moves them there to the front, over the dashes, and the channels must
  // follow.
  a->Swap(b);
  b->Swap(c);
  one->Compact(0);
  two->Compact(0);
  EXPECT_EQ(Values(a), "bbbb");
  EXPECT_TRUE(b->IsDeleted());
  EXPECT_EQ(Values(c), "aa");
  EXPECT_EQ(one.Close(), "aa");
  EXPECT_EQ(two.Close(), "bbbb");
}

TEST(ChannelTest, CanOutliveItsStore) {
  TestStore store;
  // This reference keeps the channel alive; after the close it still knows its size, but has no
  // store to read from.
  const CountedPtr channel(store.Create("abc"));
  store.Close();
  EXPECT_EQ(channel->GetSize(), 3u);
  EXPECT_EQ(channel->GetFile(), nullptr);
  EXPECT_EQ(FileFailureOf([&] { Values(channel.Get()); }).first, tStatus::InvalidState);
}

}  // namespace
}  // namespace qo::util::file::bin
