/*
 * Ties the use of the plug-in library to the lifetime of one object: the constructors find the
 * entry points and initialise the library, and the destructor finalises it. The entry points
 * report errors through an output record, which is turned into an exception after each call.
 */
#include "samplehost/Plugin.h"

#include "common/ScopeGuard.h"
#include "platform/Program.h"
#include "samplehost/Host.h"

using Holdrix::cErrCodeVu;
using Holdrix::ToIntMsgVu;

namespace samplehost {
namespace {

template <typename Function>
bool Resolve(platform::ModuleHandle module, const char* name, Function*& function) {
  function = reinterpret_cast<Function*>(platform::FindSymbol(module, name));
  return function != nullptr;
}

void ThrowIfFailed(const ToIntMsgVu& error) {
  if (error != cErrCodeVu::NoError) throw error;
}

}  // namespace

Plugin::Plugin() : Plugin(platform::ProgramFolder() + platform::ModuleFileName(u"rvlcsv")) {}

Plugin::Plugin(const std::u16string& path) {
  module_.reset(platform::LoadModule(path.c_str()));
  if (!Resolve(module_.get(), "ZIV_130_DriverInit", exports_.driverInit) ||
      !Resolve(module_.get(), "ZIV_130_QRX", exports_.qrx)) {
    throw ToIntMsgVu(cErrCodeVu::CannotOpen) << u"Unable to load the plug-in " << path.c_str();
  }
  CallDriverInit(kInitialise);
}

// Here module_ stays null, so the entry point receives a null module and nothing is unloaded at
// the end.
Plugin::Plugin(const Exports& exports) : exports_(exports) { CallDriverInit(kInitialise); }

Plugin::~Plugin() {
  // The finalising call has to run within the destructor's body, because module_ is destroyed
  // right after it and that unloads the code being called.
  const ScopeGuard quietly([this] { CallDriverInit(kFinalise); });
}

PluginObjectPtr Plugin::CreateObject() const {
  ToIntMsgVu error;
  void* object = nullptr;
  exports_.qrx(&Host::Instance(), nullptr, &IID_IInterface, &object, &error);
  // The error is checked before the returned pointer is wrapped.
  ThrowIfFailed(error);
  return Adopt(static_cast<Holdrix::plugin::IInterface*>(object));
}

void Plugin::CallDriverInit(int16_t reason) const {
  ToIntMsgVu error;
  exports_.driverInit(module_.get(), reason, &error);
  ThrowIfFailed(error);
}

}  // namespace samplehost
