#include <gtest/gtest.h>

#include <set>

#include "host/HostFixture.h"
#include "host/interfaces/PluginInterfaces.h"
#include "plugin/Exports.h"
#include "support/Checks.h"
#include "support/Fault.h"

namespace {

using Holdrix::ToIntMsgVu;
using Holdrix::plugin::IInterface;
using test::Text;
using Code = Holdrix::cErrCodeVu;

class ExportsTest : public test::HostFixture {};

TEST_F(ExportsTest, DriverInitAnswersEachReason) {
  const struct {
    int16_t reason;
    Code before, after;
    std::u16string_view text;
  } cases[] = {
      {0, Code::NoError, Code::NoError, u"old"},
      {0, Code::NoData, Code::NoData, u"Unable to initialize the memory methods"},
      {1, Code::NoData, Code::NoError, u"old"},
      {2, Code::NoError, Code::UnknownReason, u"old"},
      {-1, Code::NoError, Code::UnknownReason, u"old"},
  };
  for (const auto& c : cases) {
    ToIntMsgVu error(c.before, u"old");
    ZIV_130_DriverInit(nullptr, c.reason, &error);
    EXPECT_EQ(error.GetCode(), c.after) << c.reason;
    EXPECT_EQ(Text(error.GetText()), c.text);
    ZIV_130_DriverInit(nullptr, c.reason, nullptr);
  }
}

TEST_F(ExportsTest, QrxRefusesWhatItDoesNotHave) {
  constexpr Code kUntouched = Code::ReadOnly;
  const struct {
    const Holdrix::InterfaceId* id;
    bool withOut;
    Code code;
  } cases[] = {
      {&IID_IPluginOptionalVu, true, kUntouched}, {&IID_IPluginOptionalVu, false, Code::NoHost},
      {&IID_IInterface, false, Code::NoHost},     {&IID_IInfo, true, Code::NotSupported},
      {&IID_IInfo, false, Code::NotSupported},    {nullptr, true, Code::NotSupported},
  };
  for (const auto& c : cases) {
    ToIntMsgVu error(kUntouched, u"old");
    void* out = &error;
    ZIV_130_QRX(&host_, nullptr, c.id, c.withOut ? &out : nullptr, &error);
    EXPECT_EQ(error.GetCode(), c.code);
    EXPECT_EQ(Text(error.GetText()), u"old");
    EXPECT_EQ(out == nullptr, c.withOut);
    ZIV_130_QRX(nullptr, nullptr, c.id, c.withOut ? &out : nullptr, nullptr);
  }
}

TEST_F(ExportsTest, QrxMakesAnObjectOrReportsTheShortage) {
  std::set<std::u16string> texts;
  test::SweepFaults(test::Request::Allocation, [&](test::Fault& fault) {
    ToIntMsgVu error;
    void* out = nullptr;
    fault.Around([&] { ZIV_130_QRX(&host_, nullptr, &IID_IInterface, &out, &error); });
    EXPECT_EQ(error.GetCode(), fault.HasStruck() ? Code::OutOfMemory : Code::NoError);
    ASSERT_EQ(out == nullptr, fault.HasStruck());
    if (out) {
      EXPECT_EQ(static_cast<IInterface*>(out)->Release(), 0u);
    } else {
      texts.insert(Text(error.GetText()));
    }
  });
  EXPECT_EQ(texts, std::set<std::u16string>{
                       u"main(54): ERROR(81): Unable to create Plugin interface! No memory left!"});
}

}  // namespace
