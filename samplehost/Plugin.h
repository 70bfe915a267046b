#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/CountedPtr.h"
#include "host/ToIntMsgVu.h"
#include "host/interfaces/PluginInterfaces.h"
#include "platform/Module.h"

namespace samplehost {

using PluginObjectPtr = CountedPtr<Holdrix::plugin::IInterface>;

// The plug-in library, initialised. Failures are thrown as a ToIntMsgVu.
//
// It must outlive all that came from it: objects, handles, and also exceptions, whose types and
// destructors lie in the library. So make it outside the try block that catches them.
class Plugin {
 public:
  // The reasons of ZIV_130_DriverInit.
  static constexpr int16_t kInitialise = 0;
  static constexpr int16_t kFinalise = 1;

  struct Exports {
    void (*driverInit)(void* module, int16_t reason, Holdrix::ToIntMsgVu* error);
    void (*qrx)(Holdrix::IHostVu* host, void* reserved, const Holdrix::InterfaceId* id, void** out,
                Holdrix::ToIntMsgVu* error);
  };

  // Loads the library that lies beside the running program.
  Plugin();
  explicit Plugin(const std::u16string& path);
  // For a program that has the plug-in linked in.
  explicit Plugin(const Exports& exports);
  ~Plugin();

  // A new plug-in object, for one data file.
  PluginObjectPtr CreateObject() const;

  const Exports& GetExports() const { return exports_; }

 private:
  using ModulePtr = std::unique_ptr<void, decltype(&platform::UnloadModule)>;

  void CallDriverInit(int16_t reason) const;

  ModulePtr module_{nullptr, platform::UnloadModule};
  Exports exports_{};
};

}  // namespace samplehost
