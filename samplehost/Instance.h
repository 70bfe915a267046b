#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "host/interfaces/PluginInterfaces.h"
#include "samplehost/Values.h"

namespace samplehost {

// One instance of a DataFile, which it must not outlive. Attributes and relations go by name, and
// a start counts from 1. What the plug-in throws passes through.
class Instance {
 public:
  static constexpr uint32_t kAll = INT32_MAX;

  Instance(Holdrix::plugin::IInterface& object, Holdrix::PluginInstancePtr handle)
      : object_(&object), handle_(std::move(handle)) {}
  // One instance for each handle among the values.
  static std::vector<Instance> ListOf(Holdrix::plugin::IInterface& object, const Values& handles);

  uint32_t Count(std::u16string_view attribute) const;
  Values Get(std::u16string_view attribute, int32_t start = 1, uint32_t count = kAll) const;
  void Set(std::u16string_view attribute, ValuesView values, int32_t start = 1) const;

  // For an attribute that is one string.
  std::u16string GetText(std::u16string_view attribute) const;
  void SetText(std::u16string_view attribute, std::u16string_view text) const;
  std::u16string Name() const { return GetText(u"name"); }

  std::vector<Instance> Follow(std::u16string_view relation) const;
  // Throws NoData if the relation is empty.
  Instance FollowFirst(std::u16string_view relation) const;
  // Adds `target` at the end of the relation.
  void Link(std::u16string_view relation, const Instance& target) const;

  std::u16string Key() const;
  bool IsValid() const { return object_->IsInstanceValid(Handle()); }

  Holdrix::IPluginInstanceVu* Handle() const { return handle_.Get(); }

 private:
  Holdrix::IAttributeVu* AttributeOf(std::u16string_view name) const;

  Holdrix::plugin::IInterface* object_;
  Holdrix::PluginInstancePtr handle_;
};

}  // namespace samplehost
