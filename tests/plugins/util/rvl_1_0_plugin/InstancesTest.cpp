/*
 * Reads and writes a prepared file through the instances of the model. The constructor fills two
 * groups, and the tests address their content by ids such as "1 2", which is channel 2 of group 1,
 * both counted from 0. Positions within an attribute or a relation count from 1 instead. Reads are
 * checked against tables and repeated under injected failures, where a result must be complete or
 * an error. Further tests check that writes arrive in the file, and what instances do when their
 * data is gone.
 */
#include <gtest/gtest.h>

#include "plugins/util/rvl_1_0_plugin/ModelFixture.h"

namespace rvl_1_0 {
namespace {

using namespace test;
using qo::kbl::String;

class InstancesTest : public ModelFixture {
 protected:
  InstancesTest() {
    file.name = u"run.mem";
    file.comments.resize(1);
    // Holds three values but is declared implicit, so the model presents it as start and step.
    file.Add(u"first").Add(u"ramp", Record<double>({0, 1, 2})).implicitLinear = true;
    MemoryGroup& second = file.Add(u"second");
    // Without values the channel has the type None; the model still gives it a datatype but no
    // sequence.
    second.Add(u"unreadable", {});
    second.Add(u"big", Record<int64_t>({4, 5, 6})).flags = Record<int16_t>({15, 0, 15});
    second.Add(u"text", Texts({u"x"}));
  }

  // The channel "1 1", the one with both values and flags; the write test looks at it directly.
  MemoryChannel& Big() { return file.groups[1].channels[1]; }
};

TEST_F(InstancesTest, AttributesComeFromTheFileOrAreAnError) {
  // Empty values mean that the attribute exists but has nothing to deliver. The Int64 channel is
  // announced as DT_DOUBLE, while its sequence still returns Int64 values.
  const struct {
    const char16_t *entity, *id, *attribute;
    TypedValues values;
  } cases[] = {
      {u"rvl_root", u"0", u"name", Texts({u"run.mem"})},
      {u"rvl_root", u"0", u"description", {}},
      {u"rvl_channelgroup", u"1", u"name", Texts({u"second"})},
      {u"rvl_channel", u"1 2", u"name", Texts({u"text"})},
      {u"rvl_channel", u"1 2", u"datatype", Texts({u"DT_STRING"})},
      {u"rvl_channel", u"1 1", u"datatype", Texts({u"DT_DOUBLE"})},
      {u"rvl_channel", u"1 0", u"datatype", Texts({u"DT_DOUBLE"})},
      {u"localcolumn", u"1 1", u"name", Texts({u"big"})},
      {u"localcolumn", u"1 1", u"sequence_representation", Texts({u"explicit"})},
      {u"localcolumn", u"0 0", u"sequence_representation", Texts({u"implicit_linear"})},
      {u"localcolumn", u"1 1", u"global_flag", Record<int16_t>({15})},
      {u"localcolumn", u"1 1", u"independent", Record<int16_t>({0})},
      {u"localcolumn", u"1 1", u"flags", Record<int16_t>({15, 0, 15})},
      {u"localcolumn", u"1 1", u"generation_parameters", {}},
      {u"submatrix", u"1 1", u"name", Texts({u"big"})},
      {u"submatrix", u"1 1", u"number_of_rows", Record<int32_t>({3})},
      {u"double_sequence", u"1 1", u"values", Record<int64_t>({4, 5, 6})},
      {u"registercomment", u"0", u"name", Texts({u"operator"})},
      {u"registercomment", u"0", u"description", Texts({u"night shift"})},
      {u"registercomment", u"0", u"index", Record<int32_t>({7})},
  };
  Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(Utf8(c.entity) + " " + Utf8(c.attribute));
    InstElem& instance = Find(c.entity, c.id);
    // The count must agree with what a read delivers, including 0 for an attribute without values.
    EXPECT_EQ(Count(instance, c.attribute), static_cast<uint32_t>(c.values.GetCount()));
    SweepRefusals([&](const Attempt& attempt) {
      // Starts at position 1 and asks for more than there can be, which returns the whole
      // attribute.
      ValueBlock block(&AttributeByName(instance, c.attribute), 1, UINT32_MAX);
      if (!attempt([&] { instance.GetValue(block); })) return;
      EXPECT_EQ(block.Values(), c.values);
    });
  }
  // Three values are stored, but an implicit linear sequence shows two.
  EXPECT_EQ(Count(Find(u"double_sequence", u"0 0"), u"values"), 2u);
  // Position 2 and count 1 select the 5 out of 4, 5, 6.
  EXPECT_EQ(Get(Find(u"double_sequence", u"1 1"), u"values", 2, 1), Record<int64_t>({5}));
}

TEST_F(InstancesTest, RelationsFollowThePlacesInTheFile) {
  // A relation that leads nowhere has no ids, so its empty target is never looked up.
  const struct {
    const char16_t *entity, *id, *relation, *target;
    Keys ids;
  } cases[] = {
      {u"rvl_root", u"0", u"channelgroups", u"rvl_channelgroup", {u"0", u"1"}},
      {u"rvl_root", u"0", u"registercomments", u"registercomment", {u"0"}},
      {u"rvl_channelgroup", u"1", u"channels", u"rvl_channel", {u"1 0", u"1 1", u"1 2"}},
      {u"rvl_channelgroup", u"1", u"submatrices", u"submatrix", {u"1 0", u"1 1", u"1 2"}},
      {u"rvl_channelgroup", u"1", u"root", u"rvl_root", {u"0"}},
      {u"rvl_channel", u"1 2", u"group", u"rvl_channelgroup", {u"1"}},
      {u"rvl_channel", u"1 2", u"local_columns", u"localcolumn", {u"1 2"}},
      {u"localcolumn", u"1 2", u"measurement_quantity", u"rvl_channel", {u"1 2"}},
      {u"localcolumn", u"1 2", u"submatrix", u"submatrix", {u"1 2"}},
      {u"localcolumn", u"1 2", u"values", u"string_sequence", {u"1 2"}},
      {u"localcolumn", u"1 1", u"values", u"double_sequence", {u"1 1"}},
      {u"localcolumn", u"1 0", u"values", u"", {}},
      {u"submatrix", u"1 2", u"measurement", u"rvl_channelgroup", {u"1"}},
      {u"submatrix", u"1 2", u"local_columns", u"localcolumn", {u"1 2"}},
      {u"registercomment", u"0", u"root", u"rvl_root", {u"0"}},
  };
  // Following relations must work without write access.
  file.readOnly = true;
  Open();
  for (const auto& c : cases) {
    Keys keys;
    for (const auto& id : c.ids) keys.push_back(KeyOf(Find(c.target, id.c_str())));
    EXPECT_EQ(Related(Find(c.entity, c.id), c.relation), keys) << Utf8(c.relation);
  }
  // Only "ramp" and "big" count: the text channel has a string_sequence and the unreadable one has
  // no sequence.
  EXPECT_EQ(CountOf(u"double_sequence"), 2u);
}

TEST_F(InstancesTest, AStretchOfARelationArrivesWholeOrNotAtAll) {
  Open();
  InstElem& group = Find(u"rvl_channelgroup", u"1");
  // The group has three channels. Position 4 is just behind the last and gives an empty result,
  // while position 5 is an error.
  EXPECT_EQ(Get(group, u"channels", 4).GetCount(), 0);
  EXPECT_EQ(CodeOf([&] { Get(group, u"channels", 5); }), Code::OutOfRange);
  EXPECT_EQ(CodeOf([&] { Get(group, u"channels", 1, UINT32_MAX); }), Code::OutOfMemory);
  EXPECT_EQ(CodeOf([&] { GetRelatedInstances(group, u"unknown"); }), Code::NoData);

  SweepAttempts(Request::Allocation, [&](const Attempt& attempt) {
    // Asks for five from position 2, where two are left; exactly these two must arrive.
    ValueBlock block(&AttributeByName(group, u"channels"), 2, 5);
    if (!attempt([&] { group.GetValue(block); })) return;
    EXPECT_EQ(MakeInstanceVector(Elements<Holdrix::IPluginInstanceVu*>(block.Values())),
              (InstanceList{&Find(u"rvl_channel", u"1 1"), &Find(u"rvl_channel", u"1 2")}));
    // The block holds instances, which the reader has to release.
    block.Values().ReleaseObjects();
  });
}

// A host reads a relation one handle at a time, so a stretch must cost the same however long the
// relation is. The requests for memory show any work done for the places outside it.
TEST_F(InstancesTest, AStretchOfARelationCostsNoMoreInALongerOne) {
  // The four relations with many places; each is read once in a short and once in a long file.
  const struct {
    const char16_t *entity, *relation;
  } cases[] = {
      {u"rvl_root", u"channelgroups"},
      {u"rvl_root", u"registercomments"},
      {u"rvl_channelgroup", u"channels"},
      {u"rvl_channelgroup", u"submatrices"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(Utf8(c.relation));
    std::vector<uint64_t> allocations;
    for (const uint32_t places : {10u, 100u}) {
      Rig rig;
      rig.file.comments.resize(places);
      for (uint32_t g = 0; g < places; ++g) rig.file.Add(u"g");
      // The first group gets as many channels as the root has groups and comments, so all four
      // relations grow together.
      for (uint32_t ch = 0; ch < places; ++ch) rig.file.groups[0].Add(u"a", Record<double>({1}));
      rig.Open();
      rig.CountOf(u"submatrix");
      rig.AddChannel(rig.Find(u"rvl_channelgroup", u"0"), u"bare", HostDataType::Int32);
      rig.model->Commit();  // leaves the last column without a submatrix

      InstElem& instance = rig.Find(c.entity, u"0");
      // Reads the relation in full before the counting starts. It may be longer than the number of
      // places, since the commit above added a channel.
      EXPECT_GE(rig.Related(instance, c.relation).size(), places);
      allocations.push_back(SweepFaults(Request::Allocation, [&](Fault& fault) {
        // One handle from the middle, position 5 of 10 or 50 of 100, so places before and after it
        // could add to the cost.
        ValueBlock block(&AttributeByName(instance, c.relation), static_cast<int32_t>(places / 2),
                         1);
        fault.During([&] { instance.GetValue(block); });
        ReleaseAll(block.Values());
      }));
    }
    EXPECT_EQ(allocations[0], allocations[1]);
  }
}

TEST_F(InstancesTest, WritesGoThroughToTheFile) {
  Open();
  InstElem& channel = Find(u"rvl_channel", u"1 1");
  Set(channel, u"description", Texts({u"a", u"b"}));
  // Writing at position 2 replaces "b" and appends, so the attribute is now a, c, d. Position 4
  // would append once more, but 5 would leave a gap and is refused.
  Set(channel, u"description", Texts({u"c", u"d"}), 2);
  EXPECT_EQ(Get(channel, u"description", 2), Texts({u"c", u"d"}));
  EXPECT_EQ(CodeOf([&] { Set(channel, u"description", Texts({u"e"}), 5); }), Code::OutOfRange);
  Relate(channel, u"group", Root(), 1);
  // A relation is kept by the model and must not turn up as an attribute of the channel.
  EXPECT_FALSE(Big().attributes.contains(u"group"));

  Set(Find(u"double_sequence", u"1 1"), u"values", Record<int64_t>({7}), 4);
  Set(Find(u"localcolumn", u"1 1"), u"flags", Record<int16_t>({0}), 4);
  Set(Find(u"localcolumn", u"1 1"), u"global_flag", Record<int16_t>({0}));
  // Position 4 is directly behind the three old values, so one is appended. Setting global_flag
  // does not touch the flags of the single values.
  EXPECT_EQ(Big().values, Record<int64_t>({4, 5, 6, 7}));
  EXPECT_EQ(Big().flags, Record<int16_t>({15, 0, 15, 0}));

  InstElem& submatrix = Find(u"submatrix", u"1 1");
  Set(submatrix, u"number_of_rows", Record<int32_t>({9}));
  // The row count is a single value: two values at once, or one at position 2, are ignored without
  // an error, and the 9 stays.
  Set(submatrix, u"number_of_rows", Record<int32_t>({1, 2}));
  Set(submatrix, u"number_of_rows", Record<int32_t>({3}), 2);
  EXPECT_EQ(Big().attributes[u"number_of_rows"], Record<int32_t>({9}));
}

TEST_F(InstancesTest, CustomPropertiesArriveInTheTypesOfTheModel) {
  // The source delivers these sorted by name. The nameless one is skipped, and neither "d", which
  // has no values, nor "e" behind it arrives.
  file.properties = {{u"", Texts({u"nameless"})},
                     {u"a", Record<int64_t>({5, 6})},
                     {u"b", Record<int64_t>({})},
                     {u"c", Texts({u"x", u"y"})},
                     {u"d", {}},
                     {u"e", Texts({u"behind the end"})}};
  Open();
  SweepRefusals([&](const Attempt& attempt) {
    PropertyList list(1);
    // A list that already has content must be replaced, not extended.
    list.PushBack({u"stale", 0, 0});
    if (!attempt([&] { Root().GetCustomProperties(list); })) return;
    ASSERT_EQ(list.Size(), 3u);
    // Of {5, 6} only the first number arrives, converted to a double; an empty property keeps its
    // Int64 type.
    EXPECT_EQ(list.At(0).Values(), Record<double>({5}));
    EXPECT_EQ(list.At(1).Values(), Record<int64_t>({}));
    EXPECT_EQ(list.At(2).Values(), Texts({u"x", u"y"}));
    EXPECT_EQ(Text(list.At(2).GetName()), u"c");
  });
  EXPECT_EQ(CodeOf([&] { Root().DeleteCustomProperty(u"a"); }), Code::NotSupported);
}

TEST_F(InstancesTest, InstancesOutliveWhatTheFileLosesWhenOpenedAgain) {
  Open();
  // Everything is loaded while the data still exists; afterwards the instances point to places
  // that are gone.
  model->LoadAllInstances();
  file.groups.clear();
  file.comments.clear();
  for (const auto* entity : {u"rvl_channel", u"localcolumn", u"submatrix"}) {
    EXPECT_EQ(CodeOf([&] { Get(Find(entity, u"1 1"), u"name"); }), Code::OutOfRange);
  }
  EXPECT_EQ(CodeOf([&] { Get(Find(u"double_sequence", u"1 1"), u"values"); }), Code::OutOfRange);
  // Unlike the reads above, this write to a lost place must pass without an error.
  Set(Find(u"submatrix", u"1 1"), u"number_of_rows", Record<int32_t>({9}));
  // A lost comment comes back from the source as null and not as an exception, so it reads as
  // empty.
  EXPECT_EQ(Count(Find(u"registercomment", u"0"), u"name"), 0u);
  EXPECT_EQ(Get(Find(u"registercomment", u"0"), u"name").GetCount(), 0);
  // Committing must not fail over instances whose data is gone when there is nothing new to write.
  model->Commit();
}

}  // namespace
}  // namespace rvl_1_0
