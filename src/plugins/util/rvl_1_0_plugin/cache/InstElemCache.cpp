/*
 * Holds the parts of the instance cache that do not depend on its template parameters: the test
 * that decides whether a write moves an instance into the cached state, and the removal of a
 * cached property.
 */
#include "plugins/util/rvl_1_0_plugin/cache/InstElemCache.h"

#include "host/ToIntMsgVu.h"
#include "plugins/util/rvl_1_0_plugin/HostObjects.h"
#include "plugins/util/rvl_1_0_plugin/ModelNames.h"

namespace rvl_1_0 {
namespace {

using Holdrix::cErrCodeVu;
using qo::kbl::String;

constexpr Holdrix::MessageHead kNoSuchProperty{"VuInstElemCache", 247,
                                               cErrCodeVu::UnknownAttribute};

}  // namespace

bool IsTreeRelation(Holdrix::IAttributeVu& attribute) {
  // Most attributes leave here without their entity being looked up. An Object attribute that has
  // no entity throws UnknownEntity instead of counting as an ordinary relation.
  if (attribute.GetDataType() != HostDataType::Object) return false;
  const String entity = NameOf(Required(attribute.GetEntity(), cErrCodeVu::UnknownEntity));
  const String name = NameOf(attribute);
  return (entity.View() == entities::kRoot && name.View() == attributes::kGroups) ||
         (entity.View() == entities::kGroup && name.View() == attributes::kChannels);
}

void DeleteCachedProperty(PropertyList& list, const String& name) {
  if (RemoveProperty(list, name)) return;
  throw Holdrix::ToIntMsgVu(kNoSuchProperty)
      << u"Custom property with name '" << name << u"' does not exist and cannot be deleted!";
}

}  // namespace rvl_1_0
