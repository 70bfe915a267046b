/*
 * Two entry points through which a host starts the plugin and asks it for objects. The first only
 * settles the error record for the given reason. The second attaches the host, lets Answer check
 * the id and create the driver, and turns thrown codes and messages into the caller's error
 * record.
 */
#include <new>

#include "common/ScopeGuard.h"
#include "host/HostAccess.h"
#include "plugin/Exports.h"
#include "plugin/ToRVLDriver.h"

using Holdrix::cErrCodeVu;
using Holdrix::ToIntMsgVu;

namespace {

constexpr int16_t kInitialize = 0;
constexpr int16_t kFinalize = 1;

constexpr Holdrix::MessageHead kNoPluginObject{"main", 54, cErrCodeVu::OutOfMemory};

Holdrix::plugin::IInterface* CreatePluginInterface() {
  if (auto* const driver = rvl_1_0::ToRVLDriver::Create()) return driver;
  throw ToIntMsgVu(kNoPluginObject) << u"Unable to create Plugin interface! No memory left!";
}

void Answer(const Holdrix::InterfaceId* id, void** out) {
  // The id is checked before the place for the answer, so an unknown id gives NotSupported even if
  // `out` is null too.
  if (!id || (*id != IID_IInterface && *id != IID_IPluginOptionalVu)) {
    if (out) *out = nullptr;
    throw cErrCodeVu::NotSupported;
  }
  if (!out) throw cErrCodeVu::NoHost;
  *out = *id == IID_IInterface ? CreatePluginInterface() : nullptr;
}

// Without memory for the text, the code alone must do.
template <typename Text>
void TrySetText(ToIntMsgVu& error, const Text& text) noexcept {
  const ScopeGuard quietly([&] { error.SetText(text); });
}

}  // namespace

void ZIV_130_DriverInit(void*, int16_t reason, ToIntMsgVu* error) {
  if (!error) return;
  // An error already in the record at initialization is kept and merely gets a text; NoError stays
  // untouched.
  if (reason != kInitialize) {
    *error = reason == kFinalize ? cErrCodeVu::NoError : cErrCodeVu::UnknownReason;
  } else if (*error != cErrCodeVu::NoError) {
    TrySetText(*error, u"Unable to initialize the memory methods");
  }
}

void ZIV_130_QRX(Holdrix::IHostVu* host, void*, const Holdrix::InterfaceId* id, void** out,
                 ToIntMsgVu* error) {
  try {
    HostInterfaceHolder::Instance().Attach(host);
    Holdrix::ReportingShortage([&] { Answer(id, out); });
  } catch (cErrCodeVu code) {
    if (error) *error = code;
  } catch (const ToIntMsgVu& record) {
    // The assignment stores the code first, so the caller has it even if setting the text fails.
    if (error) TrySetText(*error = record.GetCode(), record.GetText());
  }
}
