#include "plugins/util/rvl_1_0_plugin/values/References.h"

#include <algorithm>
#include <span>

namespace rvl_1_0 {
namespace {

using Holdrix::IPluginInstanceVu;

std::span<IPluginInstanceVu* const> HandlesIn(const TypedValuesBase& record, size_t start,
                                              size_t count) {
  if (record.GetType() != HostDataType::Object) return {};
  const auto all = record.GetElements<IPluginInstanceVu*>();
  const auto rest = all.subspan(std::min(start, all.size()));
  return rest.first(std::min(count, rest.size()));
}

}  // namespace

void AddRefRange(const TypedValuesBase& record, uint32_t start, uint32_t count) {
  for (IPluginInstanceVu* handle : HandlesIn(record, start, count)) {
    static_cast<void>(CountedPtr(handle).Detach());
  }
}

void ReleaseRange(const TypedValuesBase& record, uint32_t start, uint32_t count) {
  for (IPluginInstanceVu* handle : HandlesIn(record, start, count)) Adopt(handle).Reset();
}

}  // namespace rvl_1_0
