#pragma once

#include <array>
#include <cstdint>

// The interfaces in this folder are the binary boundary with the host. An operation is known by its
// slot, its place in the table of virtual functions, so none may be added, moved or overloaded, and
// no interface has a virtual destructor. Slots that we never call are held by placeholders.
namespace Holdrix {

struct InterfaceId {
  uint32_t data1;
  uint16_t data2;
  uint16_t data3;
  std::array<uint8_t, 8> data4;

  bool operator==(const InterfaceId&) const = default;
};
static_assert(sizeof(InterfaceId) == 16);

enum class QueryStatus : uint32_t { Ok = 0, NoInterface = 0x80004002 };

// Slots 0 to 2 of every interface.
class IComponent {
 public:
  // Stores the object's interface of that id, with a reference for the caller, or else null.
  virtual QueryStatus QueryInterface(const InterfaceId& id, void** out) = 0;
  // Both return the new count.
  virtual uint32_t AddRef() = 0;
  virtual uint32_t Release() = 0;

 protected:
  ~IComponent() = default;
};

}  // namespace Holdrix

// clang-format off
inline constexpr Holdrix::InterfaceId
    IID_IComponent       {0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}},
    IID_IInterface       {0x2D21E783, 0xF615, 0x4118, {0xA4, 0x9E, 0x12, 0x7B, 0x36, 0xD7, 0xCA, 0x49}},
    IID_IInfo            {0x82DEFC90, 0x03F1, 0x4406, {0x90, 0x85, 0x08, 0xBA, 0x41, 0xA6, 0x5E, 0x2C}},
    IID_IPluginOptionalVu{0x96F63459, 0xF9F7, 0x48AF, {0xB6, 0x64, 0x11, 0xA6, 0xE8, 0x84, 0xF4, 0x27}},
    IID_IPluginInstanceVu{0xBAC3C832, 0xD227, 0x4055, {0x81, 0x0B, 0x0A, 0xF6, 0xB9, 0xD9, 0x39, 0x33}},
    IID_IPropertiesVu    {0xF28F34E8, 0x70B6, 0x432D, {0x99, 0x64, 0x12, 0x10, 0x92, 0x61, 0x42, 0xEA}};
// clang-format on
