/*
 * Calls the library's exported functions directly, without the wrappers that a host would normally
 * use. Ask sends one request to qrx and returns the code from the error record, while driverInit
 * is called with its own records. Objects that come back are adopted, so that their references are
 * given up again. The fixture's plug-in and host are shared by the steps of a test, and resetting
 * the plug-in unloads the library.
 */
#include "support/Fault.h"
#include "system/SystemFixture.h"

namespace test {
namespace {

using Holdrix::cErrCodeVu;
using Holdrix::InterfaceId;
using Holdrix::ToIntMsgVu;
using samplehost::Plugin;

class Exports : public SystemFixture {
 protected:
  cErrCodeVu Ask(Holdrix::IHostVu* host, const InterfaceId* id, void** out) {
    // The text is set beforehand to show that qrx answers through the code alone and leaves the
    // text as it was.
    ToIntMsgVu error(cErrCodeVu::NoError, u"untouched");
    exports_.qrx(host, nullptr, id, out, &error);
    EXPECT_EQ(Text(error.GetText()), u"untouched");
    return error.GetCode();
  }

  static samplehost::PluginObjectPtr AdoptObject(void* object) {
    return Adopt(static_cast<Holdrix::plugin::IInterface*>(object));
  }

  const Plugin::Exports exports_ = plugin_->GetExports();
};

TEST_F(Exports, DriverInitAnswersInTheRecord) {
  // Initialising keeps a code that is already in the record and replaces the text, while
  // finalising clears such a code. A reason that is neither, here 2 or -1, gives UnknownReason and
  // leaves the text.
  const struct {
    int16_t reason;
    cErrCodeVu before, after;
    const char16_t* text;
  } cases[] = {
      {Plugin::kInitialise, cErrCodeVu::NoError, cErrCodeVu::NoError, u"old"},
      {Plugin::kInitialise, cErrCodeVu::NoData, cErrCodeVu::NoData,
       u"Unable to initialize the memory methods"},
      {Plugin::kFinalise, cErrCodeVu::NoData, cErrCodeVu::NoError, u"old"},
      {2, cErrCodeVu::NoError, cErrCodeVu::UnknownReason, u"old"},
      {-1, cErrCodeVu::NoError, cErrCodeVu::UnknownReason, u"old"},
  };
  for (const auto& c : cases) {
    ToIntMsgVu error(c.before, u"old");
    exports_.driverInit(nullptr, c.reason, &error);
    EXPECT_EQ(error.GetCode(), c.after) << c.reason;
    EXPECT_EQ(Text(error.GetText()), c.text) << c.reason;
    // The record is optional, so the same reasons are tried without one.
    exports_.driverInit(nullptr, c.reason, nullptr);
  }
}

TEST_F(Exports, OnlyTheMainInterfaceIdGivesAnObject) {
  // The pointer starts out as something other than null, so the checks below prove that qrx clears
  // it. The optional interface is answered with null but no error, the others with NotSupported.
  void* out = &out;
  EXPECT_EQ(Ask(&host_, &IID_IPluginOptionalVu, &out), cErrCodeVu::NoError);
  EXPECT_EQ(out, nullptr);
  for (const InterfaceId& id : {IID_IInfo, IID_IComponent, IID_IPluginInstanceVu}) {
    out = &out;
    EXPECT_EQ(Ask(&host_, &id, &out), cErrCodeVu::NotSupported);
    EXPECT_EQ(out, nullptr);
  }

  auto first = plugin_->CreateObject();
  const auto second = plugin_->CreateObject();
  EXPECT_NE(first.Get(), second.Get());
  // Detach hands the reference over, so this Release drops the last one. The second object must
  // still work afterwards.
  EXPECT_EQ(first.Detach()->Release(), 0u);
  EXPECT_TRUE(second->IsSupported(0));
}

TEST_F(Exports, NullArgumentsDoNoHarm) {
  EXPECT_EQ(Ask(&host_, &IID_IInterface, nullptr), cErrCodeVu::NoHost);
  EXPECT_EQ(Ask(&host_, &IID_IPluginOptionalVu, nullptr), cErrCodeVu::NoHost);
  // The id is judged before the missing result pointer: an unsupported id gives NotSupported where
  // the two above give NoHost.
  EXPECT_EQ(Ask(&host_, &IID_IInfo, nullptr), cErrCodeVu::NotSupported);

  void* out = nullptr;
  EXPECT_NE(Ask(&host_, nullptr, &out), cErrCodeVu::NoError);
  EXPECT_EQ(out, nullptr);

  exports_.qrx(nullptr, nullptr, nullptr, nullptr, nullptr);
  exports_.qrx(&host_, nullptr, &IID_IInterface, &out, nullptr);
  EXPECT_TRUE(AdoptObject(out));
}

TEST_F(Exports, TheFirstHostIsKeptUntilTheLibraryIsUnloaded) {
  struct OtherHost final : samplehost::HostObject<Holdrix::IHostVu> {
    void* AllocateTyped(const HostDataType&, const uint32_t&) override { return nullptr; }
    void FreeTyped(const HostDataType&, void*) override {}
  } other;

  void* out = nullptr;
  // A null host does not take the place of the first one. Asking twice with host_ adds one
  // reference, not two, and a later host gets none.
  Ask(nullptr, &IID_IInfo, &out);
  Ask(&host_, &IID_IInfo, &out);
  Ask(&host_, &IID_IInfo, &out);
  Ask(&other, &IID_IInfo, &out);
  ToIntMsgVu error;
  // Finalising does not let go of the host either; that happens when the plug-in is reset below.
  exports_.driverInit(nullptr, Plugin::kFinalise, &error);
  EXPECT_EQ(host_.GetReferenceCount(), hostReferencesBefore_ + 1);
  EXPECT_EQ(other.GetReferenceCount(), 0u);

  plugin_.reset();
  EXPECT_EQ(host_.GetReferenceCount(), hostReferencesBefore_);
}

TEST_F(Exports, AShortageOfMemoryIsReportedInTheRecord) {
  const uint64_t faults = SweepFaults(Request::Allocation, [&](Fault& fault) {
    ToIntMsgVu error;
    void* out = nullptr;
    // During returns null if nothing was thrown, so a shortage must show in the record and must
    // not leave qrx as an exception.
    EXPECT_FALSE(
        fault.During([&] { exports_.qrx(&host_, nullptr, &IID_IInterface, &out, &error); }));
    EXPECT_EQ(error.GetCode(), fault.HasStruck() ? cErrCodeVu::OutOfMemory : cErrCodeVu::NoError);
    // An object is delivered exactly when no fault struck. Adopting it also releases it before the
    // next round.
    EXPECT_NE(!!AdoptObject(out), fault.HasStruck());
  });
  // No strike at all means that the library's allocations never reached the operator new of this
  // program.
  if (faults == 0) GTEST_SKIP() << "Here the library has an operator new of its own.";
}

TEST_F(Exports, ServeAHostThatIsGivenTheirAddresses) {
  const Plugin linked(exports_);
  samplehost::DataFile file(linked, Write("a\n1"));
  ExpectCells<int32_t>(ChannelsOf(file).at(0), {1});
}

TEST_F(Exports, AFileThatIsNoLibraryIsReportedByName) {
  const std::u16string path = Write("a\n1");
  const auto error = Thrown<ToIntMsgVu>([&] { const Plugin plugin(path); });
  EXPECT_EQ(error.GetCode(), cErrCodeVu::CannotOpen);
  EXPECT_TRUE(error.GetText().View().ends_with(path));
}

}  // namespace
}  // namespace test
