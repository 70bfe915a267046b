/*
 * Builds instances through the host's side of the model, commits them to a data source in memory,
 * and then checks both sides: keys and relations of the instances, and channels, write records and
 * flush count of the source. A new instance has a key such as #1 until it is written; then its key
 * is its place, for example "0 2" for the third channel of the first group. The names "refused"
 * and "bad" and the read-only switch make the source fail on demand. Two tests skip the commit and
 * call the linear generation and the expansion of implicit columns directly. The last two repeat
 * one large commit under injected failures.
 */
#include <gtest/gtest.h>

#include "plugins/util/rvl_1_0_plugin/ModelFixture.h"
#include "support/TempFolder.h"

namespace rvl_1_0 {
namespace {

using namespace test;
using qo::kbl::String;

class CommitTest : public ModelFixture {
 protected:
  // A place in the first group; at() throws if the commit has not created it.
  MemoryChannel& Channel(size_t index) { return file.groups.at(0).channels.at(index); }
};

// Commits twice in a row: the second one must flush again but add no channel and write no value
// twice.
TEST_F(CommitTest, CanBeRepeatedWhateverTheHostLeftOutOrPutElsewhere) {
  Open();
  model->LoadAllInstances();
  for (const auto* entity : {u"short_sequence", u"long_sequence"}) CountOf(entity);
  InstElem& group = AddGroup(u"g");
  const Column bytes = AddColumn(group, u"bytes", Record<uint8_t>({1}));
  InstElem& bare = AddChannel(group, u"bare", HostDataType::Float32);
  InstElem& generated = AddGenerated(group, u"ramp", Record<int32_t>({10, 3}), 3);
  const Column empty = AddColumn(group, u"empty", Record<double>({}));
  model->Commit();
  model->Commit();

  EXPECT_EQ(file.flushes, 2);
  // Start 10 and step 3 over three rows give 10, 13, 16. The index is 2 because channels are
  // written in the order in which they were added.
  EXPECT_EQ(Channel(2).values, Record<int32_t>({10, 13, 16}));
  EXPECT_EQ(Channel(2).writes.size(), 1u);
  // The source stores a UInt8 channel as Int16, yet the relation must still lead to the
  // byte_sequence.
  EXPECT_EQ(Related(bytes.localColumn, u"values"), Keys{u"<byte_sequence>0 0</byte_sequence>"});
  EXPECT_EQ(Related(generated, u"values"), Keys{u"<double_sequence>0 2</double_sequence>"});
  // What the host left out stays out: the commit makes no local column for a bare channel and no
  // submatrix for an empty one.
  EXPECT_EQ(Related(bare, u"local_columns"), Keys{});
  EXPECT_EQ(Related(empty.localColumn, u"submatrix"), Keys{});
  // Of the four channels the generated one alone brings a submatrix, so the group lists just this
  // one, at the place of channel 2.
  EXPECT_EQ(Related(group, u"submatrices"), Keys{u"<submatrix>0 2</submatrix>"});

  // A channel added after two commits goes behind the four that are already written, so it gets
  // index 4.
  AddColumn(group, u"later", Texts({u"x"}));
  model->Commit();
  EXPECT_EQ(Channel(4).values, Texts({u"x"}));
}

// CreateGroup returns null for this name. The commit does not throw then, but takes the group and
// everything below it out of use.
TEST_F(CommitTest, WhatTheFileRefusesBecomesInvalid) {
  Open();
  InstElem& group = AddGroup(u"refused");
  const Column first = AddColumn(group, u"a", Record<double>({0, 1}));
  const Column second = AddColumn(group, u"b", Record<double>({0, 2}));
  InstElem& submatrix = MakeImplicit(first.localColumn, 3);
  MakeImplicit(second.localColumn, 3);
  // Both columns now share one submatrix, so the loss must also reach an instance that is related
  // from two sides.
  Relate(second.localColumn, u"submatrix", submatrix, 1);
  model->Commit();

  // One instance of each level, taken from both columns, shows that the refusal spreads through
  // the whole group.
  for (InstElem* instance : {&group, &first.channel, &second.localColumn, &submatrix}) {
    EXPECT_FALSE(instance->IsValid());
    EXPECT_EQ(CodeOf([&] { Get(*instance, u"name"); }), Code::InvalidInstance);
  }
  // The group never got a place, so it keeps its provisional key, and the root no longer lists it.
  EXPECT_EQ(KeyOf(group), u"<rvl_channelgroup>#1</rvl_channelgroup>");
  EXPECT_EQ(Related(Root(), u"channelgroups"), Keys{});
}

// A commit that throws must leave the instances usable, so that the host can correct them and
// commit again. The causes are removed one at a time, and each next commit gets as far as the next
// cause.
TEST_F(CommitTest, TheHostCanMendWhatMadeItFail) {
  Open();
  const auto commit = [&] { return CodeOf([&] { model->Commit(); }); };
  const Column column = AddColumn(AddGroup(u"g"), u"bad", Texts({u"1"}));
  // CreateGroup tests this switch before anything else; once it is off, the channel name "bad"
  // raises InvalidState.
  file.readOnly = true;
  EXPECT_EQ(commit(), Code::ReadOnly);
  file.readOnly = false;
  EXPECT_EQ(commit(), Code::InvalidState);

  Set(column.channel, u"name", Texts({u"good"}));
  // Even with a good name a channel without a datatype cannot be created.
  column.channel.TruncateValue(AttributeByName(column.channel, u"datatype"), 0);
  EXPECT_EQ(commit(), Code::InvalidState);
  Set(column.channel, u"datatype", Texts({u"DT_DOUBLE"}));
  EXPECT_EQ(commit(), Code::TypeMismatch);
  // Failing twice in the same way shows that the first failure did not mark the values as written;
  // the host can still read them.
  EXPECT_EQ(commit(), Code::TypeMismatch);
  EXPECT_EQ(Get(column.sequence, u"values"), Texts({u"1"}));
  EXPECT_EQ(file.flushes, 0);

  column.sequence.TruncateValue(AttributeByName(column.sequence, u"values"), 0);
  Set(column.sequence, u"values", Record<double>({1}));
  EXPECT_EQ(commit(), Code::NoError);
  // The channel is at place 0, so none of the failed commits left another one before it.
  EXPECT_EQ(Channel(0).name, u"good");
  EXPECT_EQ(Channel(0).values, Record<double>({1}));
}

// Three columns share a submatrix of three rows, and the source refuses one of them.
TEST_F(CommitTest, ASharedSubmatrixKeepsItsRowsAndItsPlace) {
  Open();
  InstElem& group = AddGroup(u"g");
  InstElem& submatrix = Create(u"submatrix");
  Set(submatrix, u"number_of_rows", Record<int32_t>({3}));
  const Column columns[] = {AddColumn(group, u"short", Record<double>({7})),
                            AddColumn(group, u"ramp", Record<double>({5, 1})),
                            AddColumn(group, u"refused", Record<double>({7}))};
  // Without generation parameters the sequence itself supplies start and step: {5, 1} over three
  // rows becomes 5, 6, 7. The column "short" is not implicit, so its single value is not expanded
  // to the rows.
  Set(columns[1].localColumn, u"sequence_representation", Texts({u"implicit_linear"}));
  for (const Column& column : columns) Relate(column.localColumn, u"submatrix", submatrix, 1);
  model->Commit();

  EXPECT_EQ(Channel(1).values, Record<double>({5, 6, 7}));
  // One refused column must not invalidate a submatrix that written columns still use.
  EXPECT_TRUE(submatrix.IsValid());
  // The group names the submatrix once for each of the two written channels, both times with the
  // same key.
  EXPECT_EQ(Related(group, u"submatrices"), Keys(2, u"<submatrix>0 1</submatrix>"));
}

TEST_F(CommitTest, ASubmatrixThatIsLoadedAfterwardsMayLackALocalColumn) {
  Open();
  // Local columns are counted while the file is still empty, so the channel written below has none
  // when its submatrix is looked up.
  CountOf(u"localcolumn");
  AddChannel(AddGroup(u"g"), u"bare", HostDataType::Int32);
  model->Commit();
  EXPECT_EQ(Related(Find(u"submatrix", u"0 0"), u"local_columns"), Keys{});
}

TEST_F(CommitTest, HoweverTheHostRearrangesTheFileEachPlaceLeadsToItsOwnValues) {
  // The order lists children by index, and the refusals count positions from 1. In {0, 2, 1} the
  // new instance 2 stands at position 2, where the file already has a channel, so it is refused;
  // in {0, 1, 2} it would stand at position 3, which is free.
  const struct {
    bool groups;                // or the channels of the first one
    std::vector<size_t> order;  // 2 is a new instance
    const char16_t* refusal;    // of a new instance in the place of one of the file
  } cases[] = {
      {false, {1, 0}, nullptr},
      {false, {1}, nullptr},
      {false,
       {2, 0, 1},
       u"GlobalObj(447): ERROR(65): Cannot write instance '<rvl_channel>#1</rvl_channel>' at "
       u"position 1 of 'channels': the file has a channel there!"},
      {false,
       {0, 2, 1},
       u"GlobalObj(447): ERROR(65): Cannot write instance '<rvl_channel>#1</rvl_channel>' at "
       u"position 2 of 'channels': the file has a channel there!"},
      {true, {1, 0}, nullptr},
      {true, {1}, nullptr},
      {true,
       {2, 0, 1},
       u"GlobalObj(431): ERROR(65): Cannot write instance "
       u"'<rvl_channelgroup>#1</rvl_channelgroup>' at position 1 of 'channelgroups': the file has "
       u"a group there!"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    Rig rig;
    // Each value encodes its place: tens for the group, units for the channel. So 11 belongs to
    // the second channel of the second group.
    for (const int32_t tens : {0, 10}) {
      MemoryGroup& data = rig.file.Add(u"g");
      for (const int32_t value : {tens, tens + 1}) data.Add(u"a", Record<int32_t>({value}));
      // The names change only after creation, since Add needs a group or channel that was not
      // refused. A commit that tried to create one of them again would be turned down and lose the
      // instance.
      data.name = u"refused";  // when it is pushed out
      for (MemoryChannel& channel : data.channels) channel.name = u"refused";
    }
    rig.Open();
    InstElem& parent = c.groups ? rig.Root() : rig.Find(u"rvl_channelgroup", u"0");
    const String relation = c.groups ? u"channelgroups" : u"channels";
    InstanceList children = GetRelatedInstances(parent, relation);
    children.push_back(&rig.Create(c.groups ? u"rvl_channelgroup" : u"rvl_channel"));
    Rig::Set(*children[2], u"name", Texts({u"new"}));
    // A channel needs a datatype before it can be created; a group has none.
    if (!c.groups) Rig::Set(*children[2], u"datatype", Texts({u"DT_LONG"}));
    const auto relate = [&](const std::vector<size_t>& order) {
      int32_t count = 0;
      for (const size_t child : order) Relate(parent, relation, *children[child], ++count);
      // Cuts off what the earlier, longer relation left behind; without this the order {1} would
      // still have a second entry.
      parent.TruncateValue(AttributeByName(parent, relation), static_cast<uint32_t>(count));
    };
    relate(c.order);
    // The refusal must come before anything is written, so the groups, channels and write records
    // are all as they were.
    if (c.refusal) {
      const auto record = Thrown<Holdrix::ToIntMsgVu>([&] { rig.model->Commit(); });
      EXPECT_EQ(Text(record.GetText()), c.refusal);
      EXPECT_EQ(rig.file.groups.size(), 2u);
      for (const MemoryGroup& group : rig.file.groups) {
        EXPECT_EQ(group.channels.size(), 2u);
        for (const MemoryChannel& channel : group.channels) EXPECT_TRUE(channel.writes.empty());
      }
      relate({0, 1, 2});  // where the file has room for it
    }
    rig.model->Commit();
    EXPECT_EQ(rig.file.flushes, 1);

    std::vector<int32_t> values;
    for (InstElem* group : GetRelatedInstances(rig.Root(), u"channelgroups")) {
      for (InstElem* channel : GetRelatedInstances(*group, u"channels")) {
        InstElem* const column = GetRelatedInstance(*channel, u"local_columns");
        // The new channel has no local column and is passed over.
        if (column)
          values.push_back(Get(*GetRelatedInstance(*column, u"values"), u"values").GetInt32());
      }
    }
    // The order of the file wins: after the commit the relations lead to the same four values in
    // the same places, even when the host had dropped or swapped an entry.
    EXPECT_EQ(values, (std::vector{0, 1, 10, 11}));
    // An instance takes the key of the position it was given. With {1, 0} the former second child
    // now has key 0, or "0 0" for a channel. After a refusal the order was reset, so child 0 is
    // first.
    const size_t first = c.refusal ? 0 : c.order[0];
    EXPECT_EQ(rig.KeyOf(*children[first]), c.groups ? u"<rvl_channelgroup>0</rvl_channelgroup>"
                                                    : u"<rvl_channel>0 0</rvl_channel>");
    if (c.refusal) {
      EXPECT_EQ(rig.KeyOf(*children[2]), c.groups ? u"<rvl_channelgroup>2</rvl_channelgroup>"
                                                  : u"<rvl_channel>0 2</rvl_channel>");
    }
  }
}

// Groups below a second root have no place in the file. The commit must say so before it writes,
// and must succeed once the host moves them.
TEST_F(CommitTest, WritesTheGroupsOfOneRootOnly) {
  file.Add(u"g").Add(u"a", Record<int32_t>({1}));
  Open();
  InstElem& second = Create(u"rvl_root");
  InstElem& group = CreateBelow(second, u"channelgroups", u"rvl_channelgroup");
  AddColumn(group, u"b", Record<int32_t>({2}));
  const auto record = Thrown<Holdrix::ToIntMsgVu>([&] { model->Commit(); });
  EXPECT_EQ(Text(record.GetText()),
            u"GlobalObj(412): ERROR(65): Cannot write the groups of instance "
            u"'<rvl_root>#1</rvl_root>': the file has one root only!");
  EXPECT_EQ(file.groups.size(), 1u);
  EXPECT_TRUE(Channel(0).writes.empty());

  second.TruncateValue(AttributeByName(second, u"channelgroups"), 0);
  // Position 2 is directly behind the group that the file already has, so the new one becomes
  // groups[1].
  Relate(Root(), u"channelgroups", group, 2);
  model->Commit();
  EXPECT_EQ(file.groups.size(), 2u);
  EXPECT_EQ(file.groups[1].channels.at(0).values, Record<int32_t>({2}));
  EXPECT_EQ(Channel(0).values, Record<int32_t>({1}));
}

TEST_F(CommitTest, GeneratesValuesOfTheParametersType) {
  const Timestamp noon(int64_t{43200}, 0.0), later(int64_t{43202}, 0.0);
  // Two values are requested from start and step. Integers wrap: 250 + 6 is 0 in UInt8. A missing
  // step repeats the start, a third parameter is ignored, and a step between timestamps is in
  // seconds. Text and UInt32 come back as they were given, neither generated nor cut to the count.
  const std::pair<TypedValues, TypedValues> cases[] = {
      {Record<uint8_t>({250, 6}), Record<uint8_t>({250, 0})},
      {Record<int16_t>({-1, -2, 9}), Record<int16_t>({-1, -3})},
      {Record<int32_t>({10}), Record<int32_t>({10, 10})},
      {Record<int64_t>({INT64_MAX, 1}), Record<int64_t>({INT64_MAX, INT64_MIN})},
      {Record<float>({1, 0.5}), Record<float>({1, 1.5})},
      {Record<Timestamp>({noon, Timestamp(2.0)}), Record<Timestamp>({noon, later})},
      {Record<Timestamp>({noon}), Record<Timestamp>({noon, noon})},
      {Texts({u"a"}), Texts({u"a"})},
      {Record<uint32_t>({1, 1}), Record<uint32_t>({1, 1})},
  };
  for (const auto& [parameters, expected] : cases) {
    TypedValues values;
    GlobalObj::GenerateLinear(2, parameters, values);
    EXPECT_EQ(values, expected) << static_cast<int>(parameters.GetType());
  }
}

TEST_F(CommitTest, ExpandsOnlyWhatIsImplicitAndComplete) {
  // Generation parameters go before the sequence, which serves as start and step when they are
  // empty: {7, 1} over three rows gives 7, 8, 9. Zero rows expand nothing, and the representation
  // is compared with its case. A raw_linear column is never expanded, but its parameters must be
  // exactly 0 and 1: a negative zero, a slightly larger 1 or a third number is an error.
  const struct {
    const char16_t* representation;
    std::vector<double> parameters;
    int32_t rows;
    Code code;
    std::vector<double> values;  // the sequence starts as {7, 1}
  } cases[] = {
      {u"implicit_linear", {1, 2}, 3, Code::NoError, {1, 3, 5}},
      {u"implicit_constant", {5}, 3, Code::NoError, {5, 5, 5}},
      {u"implicit_linear", {}, 3, Code::NoError, {7, 8, 9}},
      {u"implicit_linear", {}, 1, Code::NoError, {7}},
      {u"implicit_linear", {1, 2}, 0, Code::NoError, {7, 1}},
      {u"Implicit_Linear", {1, 2}, 3, Code::NoError, {7, 1}},
      {u"raw_linear", {0, 1}, 3, Code::NoError, {7, 1}},
      {u"raw_linear", {-0.0, 1}, 3, Code::InvalidState, {7, 1}},
      {u"raw_linear", {0, 1.0000000000000004}, 3, Code::InvalidState, {7, 1}},
      {u"raw_linear", {0, 1, 0}, 3, Code::InvalidState, {7, 1}},
  };
  Open();
  InstElem& group = AddGroup(u"g");
  for (const auto& c : cases) {
    SCOPED_TRACE(&c - cases);
    const Column column = AddColumn(group, u"a", Record<double>({7, 1}));
    MakeImplicit(column.localColumn, c.rows);
    Set(column.localColumn, u"sequence_representation", Texts({c.representation}));
    Set(column.localColumn, u"generation_parameters", Record(c.parameters));
    EXPECT_EQ(CodeOf([&] { model->MaterializeImplicitColumn(column.localColumn); }), c.code);
    EXPECT_EQ(Elements<double>(Get(column.sequence, u"values")), c.values);
    // Judges by the values alone, so a new case must not expand to {7, 1} itself. An expanded
    // column has to be marked explicit, or it would be expanded again.
    const bool expanded = c.values != std::vector<double>{7, 1};
    EXPECT_EQ(Get(column.localColumn, u"sequence_representation"),
              Texts({expanded ? u"explicit" : c.representation}));
  }
}

// A file with one column gets one of each kind and a second group. `path` is for the external
// cache.
void CommitDespite(const Attempt& attempt, const String& path) {
  Rig rig;
  rig.file.Add(u"old").Add(u"old", Record<int16_t>({1}));
  rig.file.path = path;
  rig.Open();
  InstElem& old = rig.Find(u"rvl_channelgroup", u"0");
  rig.MakeImplicit(rig.AddColumn(old, u"ramp", Record<int32_t>({10, 3})).localColumn, 3);
  // Refused within a group that exists, so this channel alone is lost and the rest of the commit
  // goes on.
  InstElem& refused = rig.AddColumn(old, u"refused", Record<float>({1})).channel;
  InstElem& group = rig.AddGroup(u"new");
  rig.AddGenerated(group, u"generated", Record<double>({1, 0.5}), 2);
  const Rig::Column text = rig.AddColumn(group, u"text", Texts({u"x", u"y"}));
  Rig::Set(text.localColumn, u"flags", Record<int16_t>({15, 0}));
  NamedValueBlock unit(u"unit", 0, 0);
  unit.Values() = u"m";
  text.channel.SetCustomProperty(unit);

  // The attempt returns false if the injected failure stopped the commit. The second commit runs
  // without failures and has to complete what the first one began.
  if (!attempt([&] { rig.model->Commit(); })) rig.model->Commit();

  // The sizes would show a group or channel that both commits created, and they must hold before
  // the elements are read below.
  ASSERT_EQ(rig.file.groups.size(), 2u);
  auto &first = rig.file.groups[0].channels, &second = rig.file.groups[1].channels;
  ASSERT_TRUE(first.size() == 2 && second.size() == 2);
  EXPECT_EQ(rig.file.groups[1].name + first[1].name + second[1].name, u"newramptext");
  EXPECT_EQ(Elements<int32_t>(first[1].values), (std::vector{10, 13, 16}));
  EXPECT_EQ(Elements<double>(second[0].values), (std::vector{1.0, 1.5}));
  EXPECT_EQ(second[1].values, Texts({u"x", u"y"}));
  EXPECT_EQ(second[1].flags, Record<int16_t>({15, 0}));
  EXPECT_EQ(second[1].properties[u"unit"], unit.Values());
  EXPECT_FALSE(refused.IsValid());
  EXPECT_EQ(rig.KeyOf(text.sequence), u"<string_sequence>1 1</string_sequence>");
  // A stopped commit must not have flushed, so whichever commit succeeded accounts for the single
  // flush.
  EXPECT_EQ(rig.file.flushes, 1);
}

TEST_F(CommitTest, AfterAShortageTheNextOneWritesEverythingOnce) {
  // The empty path keeps the external cache off here.
  const auto journey = [](const Attempt& attempt) { CommitDespite(attempt, u""); };
  SweepAttempts(Request::Allocation, journey);
  SweepRefusals(journey);
}

TEST_F(CommitTest, AfterAFailureOfTheExternalCacheTheNextOneWritesEverythingOnce) {
  const TempFolder folder;
  // A path that is not empty makes the source report an external cache, which brings file
  // operations into the sweep.
  const auto journey = [&](const Attempt& attempt) { CommitDespite(attempt, folder.Path(u"run")); };
  SweepAttempts(Request::AnyFileOperation, journey);
  SweepAttempts(Request::Allocation, journey);
  // Neither the completed nor the interrupted commits may leave files behind.
  EXPECT_EQ(folder.List(), TempFolder::Names{});
}

}  // namespace
}  // namespace rvl_1_0
