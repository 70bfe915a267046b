/*
 * Tests the plug-in's object mostly through its own interface, where DataFile would otherwise take
 * care of the order of calls. An object gets its parameters first; a model may be created before
 * Open or attached after it, but instances can be reached only once the file is open. Handles
 * carry references to entities of the model, so the tests count those references to find handles
 * that were lost. Errors arrive as a bare code or as a record with a text.
 */
#include <functional>

#include "host/values/ValueBlock.h"
#include "samplehost/ValueSink.h"
#include "samplehost/ValueSource.h"
#include "support/Fault.h"
#include "system/SystemFixture.h"

namespace test {
namespace {

using Holdrix::cErrCodeVu;
using Holdrix::IPluginInstanceVu;
using Holdrix::ToIntMsgVu;
using qo::kbl::String;
using samplehost::DataFile;
using samplehost::Instance;

constexpr int32_t kCanWrite = 2;  // a capability

class PluginObject : public SystemFixture {
 protected:
  // Written before the test body runs: three channels with one row each.
  const std::u16string path_ = Write("a,b,c\n1,2,3");
};

TEST_F(PluginObject, CodesAndRecordsAreCaughtByTheirTypes) {
  const auto object = plugin_->CreateObject();
  // Thrown catches just the type it is given, and another type would escape and fail the test.
  // Committing too early throws a bare code, while the empty key below throws a record with a
  // text.
  EXPECT_EQ(Thrown<cErrCodeVu>([&] { object->Commit(); }), cErrCodeVu::InvalidState);

  IPluginInstanceVu* handle = nullptr;
  const auto record = Thrown<ToIntMsgVu>([&] { object->GetInstanceByKey(u"", &handle); });
  EXPECT_EQ(record.GetCode(), cErrCodeVu::InvalidInstance);
  EXPECT_EQ(Text(record.GetText()),
            u"ToRVLDriver(298): ERROR(16): Unable to return instance for empty string!");
}

TEST_F(PluginObject, TellsWhereItsFileIsAndWhetherItCanWrite) {
  // The temporary DataFile ends with this statement and releases the file. Otherwise the reader on
  // the next line would be refused.
  EXPECT_TRUE(Open(path_).Object().IsSupported(kCanWrite));
  DataFile file = Open(samplehost::ForReading(path_));
  EXPECT_FALSE(file.Object().IsSupported(kCanWrite));

  void* face = nullptr;
  ASSERT_EQ(file.Object().QueryInterface(IID_IInfo, &face), Holdrix::QueryStatus::Ok);
  // Takes over the reference that QueryInterface has added, so that it is released at the end of
  // the test.
  const auto info = Adopt(static_cast<Holdrix::plugin::IInfo*>(face));
  String name, path, source;
  info->GetNames(name, path);
  EXPECT_EQ(Text(name), kName);
  EXPECT_EQ(Text(path), path_);
  EXPECT_EQ(Text(info->GetSource(source)), path_);
}

TEST_F(PluginObject, AttachesToAModelThatHasItsNamespaceAndGivesAllReferencesBack) {
  samplehost::Model model;
  model.OfferNumericOption(Record<double>({1.5}));
  // The namespace differs from the expected one by its final slash, and that is enough for a
  // mismatch. The refusal leaves the object usable: attaching works once the right namespace is
  // declared.
  model.DeclareNamespace(String(samplehost::ModelUri() + u"/"), u"");
  auto object = plugin_->CreateObject();
  object->SetParameters(String(path_));
  object->Open();
  EXPECT_EQ(CodeOf([&] { object->AttachModel(&model); }), cErrCodeVu::ModelMismatch);

  model.DeclareNamespace(String(samplehost::ModelUri()), u"");
  object->AttachModel(&model);
  EXPECT_EQ(object->GetInstanceCount(&model[u"rvl_root"], nullptr), 0u);
  samplehost::Values handles;
  object->GetInstances(&model[u"rvl_channel"], nullptr, 0, 1, handles);

  // The remaining handle must still be able to name its entity. It accounts for the one reference
  // counted below, which goes when the handle is released.
  object.Reset();  // a handle may outlive it
  String entity;
  EXPECT_EQ(Text(handles.GetObject()->GetEntityName(entity)), u"rvl_channel");
  EXPECT_EQ(model.CountAllReferences(), 1u);
  handles.ReleaseObjects();
  EXPECT_EQ(model.CountAllReferences(), 0u);
}

TEST_F(PluginObject, HasInstancesOnlyOnceItsFileIsOpen) {
  samplehost::Model model;
  const auto object = plugin_->CreateObject();
  object->SetParameters(String(path_));
  // Creating the model first provides the entities that the calls below need as arguments, so the
  // missing Open is what makes them fail.
  object->CreateModel(&model);
  samplehost::Entity& channels = model[u"rvl_channel"];
  samplehost::Values handles;
  IPluginInstanceVu* handle = nullptr;
  const std::function<void()> early[] = {
      [&] { object->GetInstanceCount(&channels, nullptr); },
      [&] { object->GetInstances(&channels, nullptr, 0, 1, handles); },
      [&] { object->CreateInstance(&channels, nullptr, &handle); },
      [&] { object->LoadAllInstances(); },
      [&] { object->GetInstanceByKey(u"<rvl_channel>0 0</rvl_channel>", &handle); },
      [&] { object->Commit(); },
  };
  for (const auto& call : early) {
    // The difference of the addresses is the index of the call, which tells in a failure which one
    // it was.
    EXPECT_EQ(CodeOf(call), cErrCodeVu::InvalidState) << &call - early;
  }
  object->Open();
  // The same call that was refused above now counts the channels a, b and c.
  EXPECT_EQ(object->GetInstanceCount(&channels, nullptr), 3u);
  EXPECT_EQ(object->GetInstanceCount(&model[u"rvl_root"], nullptr), 1u);
}

TEST_F(PluginObject, ListsInstancesFromASkipThatIsInRange) {
  DataFile file = Open(path_);
  // Asks for at most count channels after leaving out the first skip, and returns their names.
  const auto list = [&](int32_t skip, int32_t count) {
    samplehost::Values handles;
    file.Object().GetInstances(&file.GetModel()[u"rvl_channel"], nullptr, skip, count, handles);
    return NamesOf(Instance::ListOf(file.Object(), handles));
  };
  EXPECT_EQ(list(1, 1), Texts{u"b"});
  // A count beyond the end is cut: after skipping one of three, two are left of the nine asked
  // for. Skipping all three is still in range and gives an empty list; skipping four is an error.
  EXPECT_EQ(list(1, 9), (Texts{u"b", u"c"}));
  EXPECT_EQ(list(3, 1), Texts{});
  EXPECT_EQ(Text(Thrown<ToIntMsgVu>([&] { list(4, 1); }).GetText()),
            u"ToRVLDriver(237): ERROR(14): Should skip 4 but only 3 available!");
  EXPECT_EQ(CodeOf([&] { list(-1, 1); }), cErrCodeVu::OutOfRange);
  // INT32_MIN has no positive counterpart in its type, so it would overflow any code that negates
  // the skip.
  EXPECT_EQ(CodeOf([&] { list(INT32_MIN, 1); }), cErrCodeVu::OutOfRange);
}

TEST_F(PluginObject, RefusesNullHandlesAndNullResults) {
  DataFile file = Open(path_);
  Holdrix::plugin::IInterface& object = file.Object();
  samplehost::Entity& entity = file.GetModel()[u"rvl_channel"];
  // The other arguments are real objects, so that InvalidInstance can be put down to the null
  // handle.
  ValueBlock block(&entity[u"name"], 1, 1);
  NamedValueBlock property;
  CoTaskVector<NamedValueBlock> properties;
  samplehost::ValueSource source;
  samplehost::ValueSink sink;
  String key;
  uint32_t count = 0;

  const std::function<void()> withNullHandle[] = {
      [&] { object.DeleteInstance(nullptr); },
      [&] { object.IsInstanceValid(nullptr); },
      [&] { object.GetValueCount(nullptr, &entity[u"name"]); },
      [&] { object.GetValue(nullptr, block); },
      [&] { object.SetValue(nullptr, block); },
      [&] { object.CopyFrom(nullptr, &source); },
      [&] { object.ReadInstance(nullptr, &sink); },
      [&] { object.TruncateValue(nullptr, &entity[u"name"], &count); },
      [&] { object.SetCustomProperty(nullptr, property); },
      [&] { object.GetCustomProperty(nullptr, property); },
      [&] { object.GetCustomProperties(nullptr, properties); },
      [&] { object.SetCustomProperties(nullptr, properties); },
      [&] { object.DeleteCustomProperty(nullptr, key); },
      [&] { object.GetInstanceKey(nullptr, key); },
  };
  for (const auto& call : withNullHandle) {
    EXPECT_EQ(CodeOf(call), cErrCodeVu::InvalidInstance) << &call - withNullHandle;
  }

  // Here the handle's destination is null. The particular code is left open, but there must be
  // one.
  EXPECT_NE(CodeOf([&] { object.CreateInstance(&entity, nullptr, nullptr); }), cErrCodeVu::NoError);
  EXPECT_NE(CodeOf([&] { object.GetInstanceByKey(u"<rvl_root>0</rvl_root>", nullptr); }),
            cErrCodeVu::NoError);
  // The object still answers after the refusals, and the failed creation has left no fourth
  // channel.
  EXPECT_EQ(object.GetInstanceCount(&entity, nullptr), 3u);
}

// Every handle holds a reference to its entity, so one that is lost shows in the model. Where the
// library has an operator new of its own, only the host's side of these lists fails.
TEST_F(PluginObject, AListOfHandlesThatFailsPartWayLeavesNone) {
  DataFile file = Open(path_);
  // Loading everything before the references are counted keeps a later load from shifting the
  // number that the rounds are compared with.
  file.Object().LoadAllInstances();
  const Instance group = file.Groups().at(0);
  const uint32_t references = file.GetModel().CountAllReferences();

  // Both return temporary lists and keep just the size, so their handles are gone again when the
  // call ends.
  const std::function<size_t()> lists[] = {
      [&] { return file.Instances(u"rvl_channel").size(); },
      [&] { return group.Follow(u"channels").size(); },
  };
  for (const auto& list : lists) {
    const uint64_t faults = SweepFaults(Request::Allocation, [&](Fault& fault) {
      size_t size = 0;
      // A round that throws nothing must have the whole list. A round that throws is judged by the
      // references alone.
      if (!fault.During([&] { size = list(); })) {
        EXPECT_EQ(size, 3u);
      }
      // Checked after each round, whether it failed or not: handles made before the fault must
      // have been released.
      EXPECT_EQ(file.GetModel().CountAllReferences(), references);
    });
    // Without a single strike the rounds above would have proved nothing.
    EXPECT_GT(faults, 0u);
  }
}

TEST_F(PluginObject, FillsAnInstanceFromASourceAndReadsItIntoASink) {
  DataFile file = Open(path_);
  samplehost::Entity& entity = file.GetModel()[u"rvl_channel"];
  const Instance group = file.Groups().at(0);

  samplehost::ValueSource source;
  source.Add(entity[u"name"], Record<String>({u"new"}));
  // A relation is filled with a handle of the target instance, in the same way as a value.
  source.Add(entity[u"group"], Record<IPluginInstanceVu*>({group.Handle()}));
  source.AddCustomProperty(u"UNIT", Record<String>({u"m/s"}));
  const Instance channel = file.Create(u"rvl_channel", &source);

  samplehost::ValueSink sink;
  // The answers come in the order of the requests, which the indices below rely on.
  for (const char16_t* name : {u"name", u"group", u"datatype"}) sink.Request(entity[name]);
  file.Object().ReadInstance(channel.Handle(), &sink);
  ASSERT_EQ(sink.Answers().Size(), 3u);
  EXPECT_EQ(Text(sink.Answers().At(0).Values().GetString()), u"new");
  // IsSame compares the instances, since two handles to one instance need not be the same pointer.
  EXPECT_TRUE(sink.Answers().At(1).Values().GetObject()->IsSame(group.Handle()));
  // The source gave no data type. It is still answered, but with zero values, so an unset
  // attribute does not shorten the list.
  EXPECT_EQ(sink.Answers().At(2).Values().GetCount(), 0);
  // Custom properties arrive without having been requested.
  ASSERT_EQ(sink.CustomProperties().size(), 1u);
  EXPECT_EQ(Text(sink.CustomProperties()[0].GetName()), u"UNIT");
  EXPECT_EQ(Text(sink.CustomProperties()[0].Values().GetString()), u"m/s");
}

}  // namespace
}  // namespace test
