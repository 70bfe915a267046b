#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <unordered_map>

#include "host/interfaces/HostInterfaces.h"
#include "samplehost/HostObject.h"

namespace samplehost {

// The host object: the allocator of all value buffers, which keeps account of them.
class Host final : public HostObject<Holdrix::IHostVu> {
 public:
  // The one host of the process; a plug-in keeps it until it is unloaded, so it is never destroyed.
  // The TypedValues of the calling program allocate from it too.
  static Host& Instance();

  void* AllocateTyped(const HostDataType& type, const uint32_t& count) override;
  // Ends the program if the buffer is not an outstanding one of that type.
  void FreeTyped(const HostDataType& type, void* buffer) override;

  size_t GetOutstandingBuffers() const { return outstanding_.size(); }

  // Refuses one request, after granting `spared` others; nothing refuses none.
  void RefuseRequest(std::optional<uint64_t> spared) { spared_ = spared; }
  bool IsAboutToRefuse() const { return spared_.has_value(); }

  // Fills new buffers of numbers with this byte; nothing leaves them as they come.
  void SetFillPattern(std::optional<uint8_t> pattern) { pattern_ = pattern; }

 private:
  Host() = default;
  ~Host() = default;

  bool RefusesNow();

  std::unordered_map<void*, HostDataType> outstanding_;
  std::optional<uint64_t> spared_;
  std::optional<uint8_t> pattern_;
};

}  // namespace samplehost
