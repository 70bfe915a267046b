#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/HostFixture.h"
#include "plugins/util/rvl_1_0_plugin/GlobalObj.h"
#include "plugins/util/rvl_1_0_plugin/MemoryRoot.h"
#include "plugins/util/rvl_1_0_plugin/elements/Relations.h"
#include "samplehost/Model.h"
#include "support/Checks.h"
#include "support/Fault.h"

namespace test {

using Code = Holdrix::cErrCodeVu;
using Keys = std::vector<std::u16string>;

inline TypedValues Texts(const std::vector<qo::kbl::String>& texts) { return Record(texts); }

// A model over a data source in memory, and what a host does with it. When it is gone, so must be
// every handle.
class Rig {
 public:
  using InstElem = rvl_1_0::InstElem;
  using String = qo::kbl::String;

  // The instances that make up a new column.
  struct Column {
    InstElem &channel, &localColumn, &sequence;
  };

  ~Rig() {
    model.reset();
    EXPECT_EQ(hostModel.CountAllReferences(), 0u);
  }

  void Open() {
    model->Open(u"");
    model->CreateModel(hostModel);
  }

  InstElem& Find(const String& entity, const String& id) {
    return model->GetEntity(entity).FindInstance(id);
  }
  InstElem& Root() { return Find(u"rvl_root", u"0"); }
  uint32_t CountOf(const String& entity) {
    return model->GetEntity(entity).GetInstanceCount(nullptr);
  }
  std::u16string KeyOf(InstElem& instance) { return Text(model->MakeInstanceKey(instance)); }

  static uint32_t Count(InstElem& instance, const String& attribute) {
    return instance.GetValueCount(rvl_1_0::AttributeByName(instance, attribute));
  }

  // The caller owns the handles.
  static TypedValues Get(InstElem& instance, const String& attribute, int32_t start = 1,
                         uint32_t count = INT32_MAX) {
    ValueBlock block(&rvl_1_0::AttributeByName(instance, attribute), start, count);
    instance.GetValue(block);
    return block.Values();
  }

  static void Set(InstElem& instance, const String& attribute, const TypedValues& values,
                  int32_t start = 1) {
    instance.SetValue({&rvl_1_0::AttributeByName(instance, attribute), start, values});
  }

  // The keys of all related instances, whose number must be the relation's count.
  Keys Related(InstElem& instance, const String& relation) {
    Keys keys;
    for (InstElem* related : GetRelatedInstances(instance, relation)) {
      keys.push_back(KeyOf(*related));
    }
    EXPECT_EQ(Count(instance, relation), keys.size()) << Utf8(relation.View());
    return keys;
  }

  static void Relate(InstElem& instance, const String& relation, InstElem& related, int32_t start) {
    const Holdrix::PluginInstancePtr handle = Adopt(related.CreateHandle());
    ValueBlock block(&rvl_1_0::AttributeByName(instance, relation), start, 1);
    rvl_1_0::AssignValue(block.Values(), handle.Get());
    instance.SetValue(block);
  }

  InstElem& Create(const String& entity) {
    return model->GetEntity(entity).CreateInstance(nullptr);
  }

  InstElem& CreateBelow(InstElem& parent, const String& relation, const String& entity) {
    InstElem& child = Create(entity);
    Relate(parent, relation, child, static_cast<int32_t>(Count(parent, relation)) + 1);
    return child;
  }

  InstElem& AddGroup(const String& name) {
    InstElem& group = CreateBelow(Root(), u"channelgroups", u"rvl_channelgroup");
    Set(group, u"name", Texts({name}));
    return group;
  }

  InstElem& AddChannel(InstElem& group, const String& name, HostDataType type) {
    InstElem& channel = CreateBelow(group, u"channels", u"rvl_channel");
    Set(channel, u"name", Texts({name}));
    Set(channel, u"datatype", Texts({DataTypeName(type)}));
    return channel;
  }

  Column AddColumn(InstElem& group, const String& name, const TypedValues& values) {
    InstElem& channel = AddChannel(group, name, values.GetType());
    InstElem& column = CreateBelow(channel, u"local_columns", u"localcolumn");
    InstElem& sequence = CreateBelow(column, u"values", SequenceEntityName(values.GetType()));
    Set(sequence, u"values", values);
    return {channel, column, sequence};
  }

  // Returns the column's new submatrix.
  InstElem& MakeImplicit(InstElem& column, int32_t rows) {
    Set(column, u"sequence_representation", Texts({u"implicit_linear"}));
    InstElem& submatrix = CreateBelow(column, u"submatrix", u"submatrix");
    Set(submatrix, u"number_of_rows", Record<int32_t>({rows}));
    return submatrix;
  }

  // A local column that has only parameters.
  InstElem& AddGenerated(InstElem& group, const String& name, const TypedValues& parameters,
                         int32_t rows) {
    InstElem& channel = AddChannel(group, name, parameters.GetType());
    InstElem& column = CreateBelow(channel, u"local_columns", u"localcolumn");
    Set(column, u"generation_parameters", parameters);
    MakeImplicit(column, rows);
    return column;
  }

  samplehost::Model hostModel;
  MemoryRoot file;
  std::optional<rvl_1_0::GlobalObj> model{std::in_place, Adopt<rvl_1_0::IRootData>(&file)};
};

class ModelFixture : public HostFixture, protected Rig {};

// Runs an action with one fault lying in wait, and says whether it came to its end.
using Attempt = std::function<bool(const std::function<void()>&)>;

// Calls the journey once for each request of a kind that its attempt makes, and once more.
inline void SweepAttempts(Request kind, const std::function<void(const Attempt&)>& journey) {
  const uint64_t faults = SweepFaults(kind, [&](Fault& fault) {
    if (testing::Test::HasFailure()) return;
    journey([&](const std::function<void()>& action) {
      const bool succeeded = !fault.During(action);
      EXPECT_TRUE(succeeded || fault.HasStruck());
      return succeeded;
    });
  });
  EXPECT_GT(faults, 0u);
}

// The same for the buffers of the host, whose refusal may give no other error than OutOfMemory.
inline void SweepRefusals(const std::function<void(const Attempt&)>& journey) {
  samplehost::Host& host = samplehost::Host::Instance();
  bool refused = true;
  for (uint64_t spared = 0; refused && !testing::Test::HasFailure(); ++spared) {
    journey([&](const std::function<void()>& action) {
      host.RefuseRequest(spared);
      const Code code = CodeOf(action);
      refused = !host.IsAboutToRefuse();
      host.RefuseRequest(std::nullopt);
      EXPECT_TRUE(code == Code::NoError || (refused && code == Code::OutOfMemory)) << spared;
      return code == Code::NoError;
    });
  }
}

}  // namespace test
