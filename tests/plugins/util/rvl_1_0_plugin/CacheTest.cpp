#include <gtest/gtest.h>

#include <numeric>

#include "plugins/util/rvl_1_0_plugin/ModelFixture.h"
#include "plugins/util/rvl_1_0_plugin/cache/InstElemCache.h"
#include "plugins/util/rvl_1_0_plugin/cache/StoreTranslation.h"
#include "plugins/util/rvl_1_0_plugin/instances/I_xx_sequence.h"
#include "samplehost/ValueSource.h"
#include "support/TempFolder.h"

namespace rvl_1_0 {
namespace {

using namespace test;
using qo::kbl::String;
using Writes = std::vector<MemoryChannel::Write>;

void Truncate(InstElem& instance, const String& attribute, uint32_t count) {
  instance.TruncateValue(AttributeByName(instance, attribute), count);
}

class CacheTest : public ModelFixture {};

TEST_F(CacheTest, LaysEachWriteOverTheLast) {
  Open();
  InstElem& sequence = Create(u"long_sequence");
  EXPECT_EQ(CodeOf([&] { Set(sequence, u"values", Record<int32_t>({1}), 2); }), Code::OutOfRange);
  Set(sequence, u"values", Record<int32_t>({1, 2, 3}));
  Set(sequence, u"values", Record<int32_t>({4, 5}), 3);
  EXPECT_EQ(CodeOf([&] { Set(sequence, u"values", Record<int32_t>({6}), 6); }), Code::OutOfRange);
  EXPECT_EQ(CodeOf([&] { Set(sequence, u"values", Record<double>({6}), 5); }), Code::TypeMismatch);
  Truncate(sequence, u"values", UINT32_MAX);
  EXPECT_EQ(Get(sequence, u"values", 1, UINT32_MAX), Record<int32_t>({1, 2, 4, 5}));
  Truncate(sequence, u"values", 3);
  EXPECT_EQ(Get(sequence, u"values", 2), Record<int32_t>({2, 4}));
  EXPECT_EQ(CodeOf([&] { Get(sequence, u"values", 5); }), Code::OutOfRange);
}

TEST_F(CacheTest, HoldsOneReferenceToEachHandle) {
  Open();
  InstElem& group = Create(u"rvl_channelgroup");
  const auto handles = [&] { return hostModel[u"rvl_root"].GetReferenceCount() - 1; };
  for (const int32_t start : {1, 2, 3, 2}) Relate(group, u"channels", Root(), start);
  EXPECT_EQ(CodeOf([&] { Relate(group, u"channels", Root(), 5); }), Code::OutOfRange);
  EXPECT_EQ(CodeOf([&] { Set(group, u"channels", Record<double>({1})); }), Code::TypeMismatch);
  EXPECT_EQ(Related(group, u"channels").size(), 3u);
  EXPECT_EQ(handles(), 3u);
  Truncate(group, u"channels", 1);
  EXPECT_EQ(handles(), 1u);
}

TEST_F(CacheTest, AppendsWithFewBuffers) {
  Open();
  InstElem& sequence = AddColumn(AddGroup(u"g"), u"a", Record<double>({0})).sequence;
  double next = 0;
  host_.RefuseRequest(12);
  for (int32_t row = 2; row <= 1024; ++row) {
    ValueBlock block(&AttributeByName(sequence, u"values"), row, 1);
    block.Values().AttachBuffer(HostDataType::Float64, 1, &++next);
    sequence.SetValue(block);
  }
  EXPECT_TRUE(host_.IsAboutToRefuse());
  host_.RefuseRequest(std::nullopt);

  model->Commit();
  EXPECT_EQ(file.groups[0].channels[0].writes, (Writes{{0, 1024}}));
  EXPECT_EQ(Get(sequence, u"values", 1023), Record<double>({1022, 1023}));
}

TEST_F(CacheTest, KeepsCustomPropertiesUntilTheCommit) {
  SweepRefusals([](const Attempt& attempt) {
    Rig rig;
    rig.Open();
    InstElem& group = rig.AddGroup(u"g");
    samplehost::ValueSource source;
    for (const auto* name : {u"a", u"b", u"c"}) source.AddCustomProperty(name, Texts({name}));
    NamedValueBlock replacing(u"B", 0, 0), added(u"d", 0, 0);
    replacing.Values() = 2.0;
    added.Values() = 4.0;
    PropertyList list;
    const bool done = attempt([&] {
      group.CopyFrom(source);
      group.SetCustomProperties({});
      group.SetCustomProperty(replacing);
      group.SetCustomProperty(added);
      group.DeleteCustomProperty(u"A");
      group.GetCustomProperties(list);
    });
    if (!done) return;

    ASSERT_EQ(list.Size(), 3u);
    EXPECT_EQ(list.At(1).Values(), Texts({u"c"}));
    EXPECT_EQ(MessageOf([&] { group.DeleteCustomProperty(u"a"); }),
              u"VuInstElemCache(247): ERROR(35): Custom property with name 'a' does not exist and "
              u"cannot be deleted!");
    rig.model->Commit();
    const decltype(MemoryGroup::properties) expected = {
        {u"B", replacing.Values()}, {u"c", Texts({u"c"})}, {u"d", added.Values()}};
    EXPECT_EQ(rig.file.groups[0].properties, expected);
  });
}

TEST_F(CacheTest, ChangingTheTreeCopiesAllOfAnInstanceOrNothing) {
  const auto journey = [](const Attempt& attempt) {
    Rig rig;
    MemoryGroup& data = rig.file.Add(u"g");
    data.Add(u"old", Record<double>({1}));
    rig.Open();
    InstElem& group = rig.Find(u"rvl_channelgroup", u"0");
    InstElem& channel = rig.Create(u"rvl_channel");
    if (!attempt([&] { Rig::Relate(group, u"channels", channel, 2); })) {
      EXPECT_EQ(rig.Related(group, u"channels"), Keys{u"<rvl_channel>0 0</rvl_channel>"});
      Rig::Relate(group, u"channels", channel, 2);
    }
    Rig::Set(group, u"description", Texts({u"waits"}));
    EXPECT_TRUE(data.attributes.empty());
    EXPECT_EQ(Rig::Get(group, u"name"), Texts({u"g"}));
    EXPECT_EQ(rig.Related(group, u"submatrices").size(), 1u);
    EXPECT_EQ(rig.Related(group, u"channels").size(), 2u);
  };
  SweepAttempts(Request::Allocation, journey);
  SweepRefusals(journey);
}

TEST_F(CacheTest, TakesBlocksFromASourceWhileItIsValid) {
  struct Source final : IBlockSource {
    const ValueBlock* NextBlock() override { return std::exchange(block, nullptr); }
    const ValueBlock* block = nullptr;
  } source;
  Open();
  auto& sequence =
      dynamic_cast<InstElemCache<I_xx_sequence, AttributeCache>&>(Create(u"long_sequence"));
  const ValueBlock block(&AttributeByName(sequence, u"values"), 1, Record<int32_t>({1, 2}));
  source.block = &block;
  sequence.SetValues(source);
  EXPECT_EQ(Get(sequence, u"values"), block.Values());
  sequence.SetId(u"");
  EXPECT_EQ(CodeOf([&] { sequence.SetValues(source); }), Code::InvalidInstance);
}

class ExternalCacheTest : public HostFixture {
 protected:
  void Open(Rig& rig) {
    rig.file.path = folder_.Path(u"run");
    rig.Open();
  }

  TempFolder folder_;
};

TEST_F(ExternalCacheTest, BulkNumbersWaitInAFileThatGoesWithTheModel) {
  Rig rig;
  Open(rig);
  InstElem& sequence = rig.Create(u"double_sequence");
  const auto set = [&](const TypedValues& values, int32_t start) {
    Rig::Set(sequence, u"values", values, start);
  };
  EXPECT_EQ(MessageOf([&] { set(Record<double>({1}), 2); }),
            u"VuAttributeCacheExternal(119): ERROR(14): Illegal number of values to skip!");
  set({}, 1);
  set(Record<double>({1, 2}), 1);
  set(Record<double>({3, 4}), 2);
  EXPECT_EQ(MessageOf([&] { set(Record<double>({5}), 5); }),
            u"ExternalCache(90): ERROR(14): More to skip than exists!");
  EXPECT_EQ(CodeOf([&] { set(Record<uint8_t>({5}), 4); }), Code::TypeMismatch);
  EXPECT_EQ(MessageOf([&] { Rig::Get(sequence, u"values", 5); }),
            u"VuAttributeCacheExternal(36): ERROR(14): Should skip more values than available!");
  EXPECT_EQ(CodeOf([&] { Truncate(sequence, u"values", UINT32_MAX); }), Code::OutOfRange);
  EXPECT_EQ(Rig::Get(sequence, u"values", 2, UINT32_MAX), Record<double>({3, 4}));
  Truncate(sequence, u"values", 1);
  EXPECT_EQ(Rig::Count(sequence, u"values"), 1u);

  rig.file.path = folder_.Path(u"other");
  rig.model->Open(u"");
  EXPECT_EQ(folder_.List(), TempFolder::Names{u"run~"});
  rig.model.reset();
  EXPECT_EQ(folder_.List(), TempFolder::Names{});
}

TEST_F(ExternalCacheTest, WritesBackInPieces) {
  constexpr int32_t kPiece = 262144;
  std::vector<int32_t> numbers(2 * kPiece + 5);
  std::iota(numbers.begin(), numbers.end(), 0);
  Rig rig;
  Open(rig);
  rig.AddColumn(rig.AddGroup(u"g"), u"a", Record(numbers));
  rig.model->Commit();
  const MemoryChannel& channel = rig.file.groups[0].channels[0];
  EXPECT_EQ(channel.writes, (Writes{{0, kPiece}, {kPiece, kPiece}, {2 * kPiece, 5}}));
  EXPECT_TRUE(Elements<int32_t>(channel.values) == numbers);
}

TEST_F(ExternalCacheTest, AWriteThatFailsAddsNoValuesAndLeavesNoFile) {
  for (const Request kind : {Request::Allocation, Request::AnyFileOperation}) {
    SweepAttempts(kind, [&](const Attempt& attempt) {
      Rig rig;
      Open(rig);
      InstElem& sequence = rig.Create(u"double_sequence");
      const ValueBlock first(&AttributeByName(sequence, u"values"), 1, Record<double>({1, 2}));
      const ValueBlock second(first.GetAttribute(), 3, Record<double>({3, 4}));
      uint32_t written = 0;
      attempt([&] {
        for (const ValueBlock* block : {&first, &second}) {
          sequence.SetValue(*block);
          written += 2;
        }
      });
      EXPECT_EQ(Rig::Count(sequence, u"values"), written);
      rig.model.reset();
      EXPECT_EQ(folder_.List(), TempFolder::Names{});
    });
  }
}

TEST_F(ExternalCacheTest, OnlyHostErrorsLeaveTheStore) {
  EXPECT_EQ(MessageOf([] { ExternalCache().GetFile(); }),
            u"ExternalCache(113): ERROR(80): No filename was set for temporary file!");
  constexpr int32_t kCodes[] = {0,  81, 20, 65, 80, 14, 20, 65, 14, 65, 65, 62,
                                80, 14, 68, 69, 80, 80, 14, 65, 65, 65, 65};
  const auto translated = [](int32_t status) {
    return Thrown<Holdrix::ToIntMsgVu>([&] {
      TranslateFileException({qo::util::file::tStatus{status}, u"why"});
    });
  };
  for (int32_t i = 0; i < std::ssize(kCodes); ++i) {
    EXPECT_EQ(translated(-i).GetCode(), Code{kCodes[i]}) << -i;
  }
  EXPECT_EQ(translated(-3000).GetCode(), Code::NotSupported);
  EXPECT_EQ(Text(translated(-1).GetText()), u"why");
}

}  // namespace
}  // namespace rvl_1_0
