#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "plugins/util/rvl_1_0_plugin/ModelFixture.h"
#include "plugins/util/rvl_1_0_plugin/ModelNamespace.h"
#include "plugins/util/rvl_1_0_plugin/elements/InstanceId.h"
#include "plugins/util/rvl_1_0_plugin/elements/MarkupScanner.h"

namespace rvl_1_0 {
namespace {

using namespace test;
using qo::kbl::String;

TEST(MarkupScannerTest, WalksTheTopLevelOfAnyText) {
  const struct {
    const char16_t* text;
    bool trim;
    std::u16string_view elements;
  } cases[] = {
      {u"x<a k=1> 1 </a><b><c>2</c></b><open>", false, u"a= 1 ;b=<c>2</c>;"},
      {u"<a>\t1 </a><b> \t </b><c></c>", true, u"a=1;b=;c=;"},
      {u"><a>1</a>><b>2</b>", false, u"a=1;b=2;"},
      {u"><", true, u""},
      {u"", false, u""},
  };
  for (const auto& c : cases) {
    std::u16string found;
    for (MarkupScanner scanner(c.text, c.trim); scanner.Next();) {
      found += Text(scanner.GetTag()) + u"=" + Text(scanner.GetContent()) + u";";
    }
    EXPECT_EQ(found, c.elements);
  }
}

TEST(InstanceIdTest, TakesTheFirstTwoWords) {
  uint32_t group = 9, channel = 9;
  EXPECT_EQ(CodeOf([&] { ParseTwoIndexes(u"7 ", group, channel); }), Code::InvalidInstance);
  EXPECT_EQ(group, 9u);
  ParseTwoIndexes(u"  2   5x 9", group, channel);
  EXPECT_EQ(std::pair(group, channel), std::pair(2u, 5u));
}

class RegistryTest : public ModelFixture {
 protected:
  RegistryTest() { file.Add(u"g").Add(u"a", Record<double>({1})); }
};

TEST_F(RegistryTest, AKeyLeadsBackToItsInstance) {
  Open();
  InstElem& group = AddGroup(u"new");
  EXPECT_EQ(KeyOf(group), u"<rvl_channelgroup>#1</rvl_channelgroup>");
  EXPECT_EQ(KeyOf(Create(u"submatrix")), u"<submatrix>#2</submatrix>");
  model->Commit();
  EXPECT_EQ(KeyOf(group), u"<rvl_channelgroup>1</rvl_channelgroup>");
  EXPECT_EQ(CountOf(u"rvl_channelgroup"), 2u);
  for (const auto* key : {u"<rvl_channelgroup>#1</rvl_channelgroup>",
                          u"text <RVL_ChannelGroup>1</RVL_ChannelGroup><more>"}) {
    EXPECT_EQ(&model->GetInstanceByKey(key), &group);
  }

  const std::pair<const char16_t*, Code> wrongKeys[] = {
      {u"0 0", Code::InvalidInstance},
      {u"<submatrix>#3</submatrix>", Code::InvalidInstance},
      {u"<submatrix>#02</submatrix>", Code::InvalidInstance},
      {u"<submatrix>#</submatrix>", Code::InvalidInstance},
      {u"<rvl_channel> 0 0</rvl_channel>", Code::UnknownInstance},
      {u"<unknown>0</unknown>", Code::UnknownInstance},
  };
  for (const auto& c : wrongKeys) {
    EXPECT_EQ(CodeOf([&] { model->GetInstanceByKey(c.first); }), c.second) << Utf8(c.first);
  }
  EXPECT_EQ(CodeOf([&] { Create(u"unknown"); }), Code::WriteFailed);
}

// What an entity finds by an id may be kept for as long as its generation stays.
TEST_F(RegistryTest, TheGenerationMovesWheneverAnIdMayFindSomethingElse) {
  Open();
  EntityElem& groups = model->GetEntity(u"rvl_channelgroup");
  InstElem& group = AddGroup(u"new");
  uint64_t seen = groups.GetGeneration();
  const auto moves = [&] {
    const uint64_t now = groups.GetGeneration();
    return std::exchange(seen, now) != now;
  };
  groups.SetInstanceKey(u"#1", &group);
  EXPECT_FALSE(moves());
  groups.SetInstanceKey(u"x", &group);
  EXPECT_TRUE(moves());
  InstElem& other = AddGroup(u"other");
  EXPECT_TRUE(moves());
  groups.SetInstanceKey(u"x", &other);
  EXPECT_TRUE(moves());
  EXPECT_EQ(groups.TryFindInstance(u"x"), &other);
}

TEST_F(RegistryTest, InstancesWaitForTheFileToBeOpen) {
  model->CreateModel(hostModel);
  const std::function<void()> early[] = {
      [&] { CountOf(u"rvl_channel"); },
      [&] { Create(u"rvl_channelgroup"); },
      [&] { model->LoadAllInstances(); },
      [&] { model->GetInstanceByKey(u"<rvl_root>0</rvl_root>"); },
      [&] { model->Commit(); },
  };
  for (const auto& call : early) {
    EXPECT_EQ(CodeOf(call), Code::InvalidState) << &call - early;
  }
  model->Open(u"");
  EXPECT_EQ(Related(Root(), u"channelgroups"), Keys{u"<rvl_channelgroup>0</rvl_channelgroup>"});
  EXPECT_EQ(CountOf(u"rvl_channel"), 1u);
  EXPECT_EQ(file.flushes, 0);
}

TEST_F(RegistryTest, AttachesOnlyToItsOwnNamespaceAndOnlyOnce) {
  model->Open(u"");
  const String uri(RvlModelNamespaceUri);
  hostModel.DeclareNamespace(uri + u"/", u"");
  hostModel.DeclareNamespace(u"HTTP" + uri.Substr(4), u"");
  EXPECT_EQ(CodeOf([&] { model->AttachModel(hostModel); }), Code::ModelMismatch);
  hostModel.DeclareNamespace(uri, u"");
  model->AttachModel(hostModel);
  EXPECT_EQ(CodeOf([&] { model->CreateModel(hostModel); }), Code::ModelMismatch);
  EXPECT_EQ(CountOf(u"rvl_root"), 0u);
  EXPECT_EQ(CountOf(u"rvl_channel"), 1u);
}

TEST_F(RegistryTest, AModelElementLeavesTheRootToTheHost) {
  for (const auto& [parameters, roots] :
       {std::pair{u"<a>1</a><MODEL>x</MODEL>", 0u}, {u"<a><model>x</model></a>", 1u}}) {
    Rig rig;
    rig.model->SetParameters(parameters);
    rig.Open();
    EXPECT_EQ(rig.CountOf(u"rvl_root"), roots);
  }
}

TEST_F(RegistryTest, HandlesOfOneInstanceAreTheSameUnlessTheirUserDataDiffers) {
  Open();
  const auto a = Adopt(Root().CreateHandle()), b = Adopt(Root().CreateHandle());
  const auto other = Adopt(Create(u"rvl_root").CreateHandle());
  a->SetUserData(5);
  EXPECT_TRUE(a->IsSame(b.Get()) && b->IsSame(a.Get()));
  EXPECT_FALSE(a->IsSame(other.Get()) || a->IsSame(nullptr));
  b->SetUserData(7);
  EXPECT_FALSE(a->IsSame(b.Get()));

  void* face = nullptr;
  EXPECT_EQ(a->QueryInterface(IID_IComponent, &face), Holdrix::QueryStatus::Ok);
  EXPECT_EQ(face, a.Get());
  EXPECT_EQ(a->Release(), 1u);
  EXPECT_EQ(a->QueryInterface(IID_IInterface, &face), Holdrix::QueryStatus::NoInterface);
}

TEST_F(RegistryTest, NothingIsLeftHalfRegistered) {
  SweepAttempts(Request::Allocation, [](const Attempt& attempt) {
    Rig rig;
    for (const auto* name : {u"a", u"b"}) rig.file.Add(name).Add(name, Record<double>({1}));
    rig.model->Open(u"");
    bool declared = false;
    const auto journey = [&] {
      if (!declared) rig.model->CreateModel(rig.hostModel);
      declared = true;
      rig.model->GetEntity(u"submatrix").LoadInstances(nullptr);
      rig.Create(u"rvl_channel");
    };
    if (!attempt(journey)) journey();

    EXPECT_EQ(rig.CountOf(u"submatrix"), 2u);
    ASSERT_EQ(rig.CountOf(u"rvl_channel"), 3u);
    for (const auto& channel : rig.model->GetEntity(u"rvl_channel").GetInstances(nullptr)) {
      EXPECT_EQ(&rig.model->GetInstanceByKey(rig.KeyOf(*channel).c_str()), channel.get());
    }
    CodeOf([&] { rig.KeyOf(rig.model->GetInstanceByKey(u"<any>#1</any>")); });  // does not dangle
  });
}

}  // namespace
}  // namespace rvl_1_0
