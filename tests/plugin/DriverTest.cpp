/*
 * Drives ToRVLDriver through its interface as a host would, with a sample model and a small CSV
 * file of three columns and five rows. Open passes the path as XML parameters, opens the file and
 * then creates the model; calls that need the file fail with InvalidState before that. Handles
 * come back with a reference that the caller owns, so the tests adopt or release them, and the
 * fixture's destructor checks that none is left in the model.
 */
#include <gtest/gtest.h>

#include <functional>

#include "host/HostFixture.h"
#include "plugin/ToRVLDriver.h"
#include "samplehost/Model.h"
#include "samplehost/ValueSink.h"
#include "support/Checks.h"
#include "support/TempFolder.h"

namespace rvl_1_0 {
namespace {

using Holdrix::IPluginInstanceVu;
using Holdrix::PluginInstancePtr;
using Holdrix::QueryStatus;
using Holdrix::plugin::IInfo;
using Holdrix::plugin::IInterface;
using qo::kbl::String;
using test::CodeOf;
using test::MessageOf;
using test::Text;
using Code = Holdrix::cErrCodeVu;

class DriverTest : public test::HostFixture {
 protected:
  ~DriverTest() override {
    // The members outlive this body, so the driver must be let go by hand before the references in
    // the model are counted.
    driver_.Reset();
    EXPECT_EQ(model_.CountAllReferences(), 0u);
  }

  void Open(const char16_t* readOnly = u"no") {
    driver_->SetParameters(String(u"<filename readonly=\"") + readOnly + u"\">" + path_ +
                           u"</filename>");
    driver_->Open();
    driver_->CreateModel(&model_);
  }

  PluginInstancePtr Find(const String& key) {
    IPluginInstanceVu* handle = nullptr;
    driver_->GetInstanceByKey(key, &handle);
    // The driver hands out a reference in handle; Adopt takes it over without adding another.
    return Adopt(handle);
  }

  // The order matters: channels_ points into model_ and path_ needs folder_, so each must follow
  // the member it is built from.
  samplehost::Model model_;
  samplehost::Entity* const channels_ = &model_[u"rvl_channel"];
  test::TempFolder folder_;
  const String path_ = folder_.Write(u"run.csv", "a,b,c\n1,2,3\n4,5,6\n7,8,9\n1,2,3\n4,5,6\n");
  CountedPtr<IInterface> driver_ = Adopt<IInterface>(ToRVLDriver::Create());
};

TEST_F(DriverTest, HasTwoFacesWithOneCount) {
  // A non-null start shows that a failed query clears the pointer.
  void* face = this;
  EXPECT_EQ(driver_->QueryInterface(IID_IComponent, &face), QueryStatus::NoInterface);
  EXPECT_EQ(face, nullptr);
  EXPECT_EQ(driver_->QueryInterface(IID_IInfo, nullptr), QueryStatus::NoInterface);
  ASSERT_EQ(driver_->QueryInterface(IID_IInfo, &face), QueryStatus::Ok);
  IInfo* const info = static_cast<IInfo*>(face);
  ASSERT_EQ(info->QueryInterface(IID_IInterface, &face), QueryStatus::Ok);
  EXPECT_EQ(face, driver_.Get());
  // The references of driver_, of info and of the last query make three, so giving the last one
  // back leaves 2.
  EXPECT_EQ(driver_->Release(), 2u);

  String name, path;
  EXPECT_EQ(CodeOf([&] { info->GetNames(name, path); }), Code::InvalidState);
  Open();
  info->GetNames(name, path);
  EXPECT_EQ(Text(name), u"run.csv");
  EXPECT_EQ(Text(path), Text(path_));
  EXPECT_EQ(Text(info->GetSource(name)), Text(path_));
  EXPECT_EQ(info->Release(), 1u);
}

TEST_F(DriverTest, KnowsLittleBeforeItHasAFile) {
  const auto capabilities = [&] {
    std::vector<int32_t> supported;
    for (int32_t i = -1; i < 9; ++i) {
      if (driver_->IsSupported(i)) supported.push_back(i);
    }
    return supported;
  };
  EXPECT_EQ(capabilities(), (std::vector{0, 1, 2, 3, 4, 6}));
  EXPECT_EQ(CodeOf([&] { driver_->Commit(); }), Code::InvalidState);
  EXPECT_EQ(CodeOf([&] { driver_->GetInstanceCount(channels_, nullptr); }), Code::InvalidState);
  model_.OfferNumericOption(test::Record<double>({1.5}));
  EXPECT_EQ(CodeOf([&] { driver_->CreateModel(&model_); }), Code::InvalidState);
  EXPECT_EQ(MessageOf([&] { Find(u""); }),
            u"ToRVLDriver(298): ERROR(16): Unable to return instance for empty string!");

  Open(u"yes");
  // A read-only file takes away capability 2 alone.
  EXPECT_EQ(capabilities(), (std::vector{0, 1, 3, 4, 6}));
}

TEST_F(DriverTest, ListsAStretchOfTheInstances) {
  Open();
  TypedValues out;
  const auto list = [&](int32_t skip, int32_t count) {
    driver_->GetInstances(channels_, nullptr, skip, count, out);
  };
  // Of three channels one is skipped, so a count of 10 is cut to 2. Skipping all three is allowed
  // and writes nothing, so out still holds the channels 1 and 2 afterwards.
  list(1, 10);
  list(3, 10);  // leaves the record alone
  ASSERT_EQ(out.GetCount(), 2);
  String key;
  driver_->GetInstanceKey(out.GetObjectAt(1), key);
  EXPECT_EQ(Text(key), u"<rvl_channel>0 2</rvl_channel>");
  // The handles in the record carry references, which would otherwise show up in the final count.
  out.ReleaseObjects();

  EXPECT_EQ(MessageOf([&] { list(4, 1); }),
            u"ToRVLDriver(237): ERROR(14): Should skip 4 but only 3 available!");
  EXPECT_EQ(CodeOf([&] { list(-1, 1); }), Code::OutOfRange);
  EXPECT_EQ(CodeOf([&] { list(0, -1); }), Code::OutOfMemory);
}

TEST_F(DriverTest, ANullArgumentIsAnError) {
  Open();
  const PluginInstancePtr channel = Find(u"<rvl_channel>0 0</rvl_channel>");
  IPluginInstanceVu* const handle = channel.Get();
  auto* const name = &(*channels_)[u"name"];
  // The code tells which kind of argument is missing: an instance, an attribute, an entity or, as
  // NoHost, a place for the result or an object to work with.
  const std::pair<std::function<void()>, Code> cases[] = {
      {[&] { driver_->GetValueCount(nullptr, name); }, Code::InvalidInstance},
      {[&] { driver_->DeleteInstance(nullptr); }, Code::InvalidInstance},
      {[&] { driver_->GetValueCount(handle, nullptr); }, Code::NoData},
      {[&] { driver_->GetInstanceCount(nullptr, nullptr); }, Code::UnknownEntity},
      {[&] { driver_->CreateInstance(channels_, nullptr, nullptr); }, Code::NoHost},
      {[&] { driver_->GetInstanceByKey(u"<rvl_root>0</rvl_root>", nullptr); }, Code::NoHost},
      {[&] { driver_->TruncateValue(handle, name, nullptr); }, Code::NoHost},
      {[&] { driver_->CopyFrom(handle, nullptr); }, Code::NoHost},
      {[&] { driver_->ReadInstance(handle, nullptr); }, Code::NoHost},
      {[&] { driver_->AttachModel(nullptr); }, Code::NoHost},
  };
  for (const auto& c : cases) EXPECT_EQ(CodeOf(c.first), c.second) << &c - cases;
  // A channel that came from the file cannot be deleted, and the count stays 3.
  EXPECT_EQ(CodeOf([&] { driver_->DeleteInstance(handle); }), Code::UnknownInstance);
  EXPECT_EQ(driver_->GetInstanceCount(channels_, nullptr), 3u);
}

TEST_F(DriverTest, ABulkReadThatFailsKeepsNoHandles) {
  Open();
  const PluginInstancePtr channel = Find(u"<rvl_channel>0 1</rvl_channel>");
  samplehost::ValueSink sink;
  sink.Request((*channels_)[u"group"]);
  sink.Request((*channels_)[u"name"]);
  driver_->ReadInstance(channel.Get(), &sink);
  EXPECT_EQ(Text(sink.Answers().At(1).Values().GetString()), u"b");

  // Taken after the good read, so that what the sink already holds is included; the failing read
  // may not add to it.
  const uint32_t references = model_.CountAllReferences();
  sink.Request((*channels_)[u"description"], /*start=*/2);
  EXPECT_EQ(CodeOf([&] { driver_->ReadInstance(channel.Get(), &sink); }), Code::OutOfRange);
  EXPECT_EQ(model_.CountAllReferences(), references);
}

TEST_F(DriverTest, FindsACustomPropertyWithoutRegardToCase) {
  Open();
  IPluginInstanceVu* created = nullptr;
  driver_->CreateInstance(channels_, nullptr, &created);
  // channel owns the reference, so created stays usable as long as channel lives.
  const PluginInstancePtr channel = Adopt(created);
  NamedValueBlock stored(u"UNIT", 0, 0), asked(u"Unit", 0, 0), missing(u"Gain", 0, 0);
  stored.Values() = u"m/s";
  driver_->SetCustomProperty(created, stored);

  driver_->GetCustomProperty(created, asked);
  // The answer carries the stored spelling, not the one asked for.
  EXPECT_EQ(Text(asked.GetName()), u"UNIT");
  EXPECT_EQ(Text(asked.Values().GetString()), u"m/s");
  EXPECT_EQ(MessageOf([&] { driver_->GetCustomProperty(created, missing); }),
            u"ToRVLDriver(398): ERROR(35): Attribute with name 'Gain' does not exist!");

  samplehost::ValueSink sink;
  driver_->ReadInstance(created, &sink);
  // A second read into the same sink must not list the property twice.
  driver_->ReadInstance(created, &sink);
  ASSERT_EQ(sink.CustomProperties().size(), 1u);
  EXPECT_EQ(sink.CustomProperties()[0].Values(), stored.Values());
}

}  // namespace
}  // namespace rvl_1_0
