#pragma once

#include <cstdint>

#include "host/ToIntMsgVu.h"
#include "host/interfaces/HostInterfaces.h"

// The two functions that the library exports. They throw nothing: a failure goes into `error`,
// unless that is null.
extern "C" {

// The host calls this with the reason 0 after loading the library and 1 before unloading it. There
// is nothing to do in either case; any other reason gives cErrCodeVu::UnknownReason.
void ZIV_130_DriverInit(void* module, int16_t reason, Holdrix::ToIntMsgVu* error);

// Keeps the first host object it is given, and answers
//
//   IID_IInterface         with a new plug-in object, whose one reference the caller owns,
//   IID_IPluginOptionalVu  with null,
//   any other id           with null and cErrCodeVu::NotSupported.
//
// A success does not touch `error`.
void ZIV_130_QRX(Holdrix::IHostVu* host, void* reserved, const Holdrix::InterfaceId* id, void** out,
                 Holdrix::ToIntMsgVu* error);
}
