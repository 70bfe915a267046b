#pragma once

#include <cstdint>

#include "host/interfaces/IComponent.h"

namespace samplehost {

// Slots 0 to 2 of an object of the host. It lives as long as its owner keeps it; references are
// only counted, so that one can see whether the plug-in has given them all back.
template <typename Interface>
class HostObject : public Interface {
 public:
  HostObject(const HostObject&) = delete;
  HostObject& operator=(const HostObject&) = delete;

  Holdrix::QueryStatus QueryInterface(const Holdrix::InterfaceId&, void** out) override {
    *out = nullptr;
    return Holdrix::QueryStatus::NoInterface;
  }
  uint32_t AddRef() final { return ++references_; }
  uint32_t Release() final { return --references_; }

  // 0 at first.
  uint32_t GetReferenceCount() const { return references_; }

 protected:
  HostObject() = default;
  ~HostObject() = default;

 private:
  uint32_t references_ = 0;
};

}  // namespace samplehost
