// The walk of a commit. Every instance gets its id after all that lie below it, so a walk that has
// failed leaves the relations down to the place of the failure in their caches, for the next one.

#include "host/ToIntMsgVu.h"
#include "plugins/util/rvl_1_0_plugin/GlobalObj.h"
#include "plugins/util/rvl_1_0_plugin/ModelNames.h"
#include "plugins/util/rvl_1_0_plugin/elements/InstanceId.h"
#include "plugins/util/rvl_1_0_plugin/elements/Relations.h"

namespace rvl_1_0 {
namespace {

using Holdrix::cErrCodeVu;
using Holdrix::ToIntMsgVu;
using qo::kbl::String;

constexpr char kSource[] = "GlobalObj";
constexpr Holdrix::MessageHead kSecondRoot{kSource, 412, cErrCodeVu::InvalidState};
constexpr Holdrix::MessageHead kGroupInPlace{kSource, 431, cErrCodeVu::InvalidState};
constexpr Holdrix::MessageHead kChannelInPlace{kSource, 447, cErrCodeVu::InvalidState};

// Calls `visit(related, position)`. An invalid instance was refused in a walk that failed later on,
// and nothing is left to do for it.
template <typename Visitor>
void ForEachRelated(InstElem& instance, const String& relation, Visitor visit) {
  const InstanceList related = GetRelatedInstances(instance, relation);
  for (uint32_t position = 0; position < related.size(); ++position) {
    if (related[position]->IsValid()) visit(*related[position], position);
  }
}

bool HasPlace(InstElem& instance) {
  String id;
  return !IsProvisionalId(instance.GetId(id));
}

// Whether a new instance would take a place of the file, which has an instance of its own there.
// One that an earlier commit has created for this instance has none yet.
bool WouldTakePlace(InstElem& instance, EntityElem& entity, const String& place) {
  return !HasPlace(instance) && entity.TryFindInstance(place) != nullptr;
}

// The host counts positions from 1.
ToIntMsgVu Refusal(const Holdrix::MessageHead& head, const String& key, const char16_t* relation,
                   uint32_t position, const char16_t* what) {
  return ToIntMsgVu(head) << u"Cannot write instance '" << key << u"' at position " << position + 1
                          << u" of '" << relation << u"': the file has " << what << u" there!";
}

// The group of the file at `index`, which is created if need be; null if the file refuses that.
IGroupData* ProvideGroup(IRootData& file, uint32_t index, InstElem& group) {
  if (index < file.GetGroupCount()) return file.GetGroup(index);
  return file.CreateGroup(GetInstanceName(group), index);
}

// The same for a channel; false if the group refuses.
bool ProvideChannel(IGroupData& group, uint32_t index, InstElem& channel) {
  if (index < group.GetChannelCount()) return true;
  const OwningBlock typeName = GetAttributeValue(channel, attributes::kDataType);
  if (typeName.Values().GetCount() < 1) throw Holdrix::cErrCodeVu::InvalidState;
  const HostDataType type = DataTypeFromName(typeName.Values().GetString());
  return group.AddChannel(GetInstanceName(channel), type, index) != nullptr;
}

}  // namespace

void GlobalObj::Commit() {
  WriteInstanceTree();
  rootData_->Flush();
}

void GlobalObj::WriteInstanceTree() {
  const EntityElem::Instances& roots = GetEntity(entities::kRoot).GetInstances(nullptr);
  RefuseMisplacedInstances(roots);
  for (uint32_t index = 0; index < roots.size(); ++index) {
    ForEachRelated(*roots[index], attributes::kGroups,
                   [this](InstElem& group, uint32_t position) { WriteGroup(group, position); });
    roots[index]->SetId(FormatIndex(index));
  }
}

void GlobalObj::RefuseMisplacedInstances(const EntityElem::Instances& roots) {
  for (size_t index = 1; index < roots.size(); ++index) {
    if (GetRelatedInstances(*roots[index], attributes::kGroups).empty()) continue;
    throw ToIntMsgVu(kSecondRoot) << u"Cannot write the groups of instance '"
                                  << MakeInstanceKey(*roots[index])
                                  << u"': the file has one root only!";
  }
  if (roots.empty()) return;
  EntityElem& groups = GetEntity(entities::kGroup);
  EntityElem& channels = GetEntity(entities::kChannel);
  ForEachRelated(*roots[0], attributes::kGroups, [&](InstElem& group, uint32_t g) {
    if (g >= rootData_->GetGroupCount()) return;
    if (WouldTakePlace(group, groups, FormatIndex(g))) {
      throw Refusal(kGroupInPlace, MakeInstanceKey(group), attributes::kGroups, g, u"a group");
    }
    ForEachRelated(group, attributes::kChannels, [&](InstElem& channel, uint32_t c) {
      if (WouldTakePlace(channel, channels, FormatTwoIndexes(g, c))) {
        throw Refusal(kChannelInPlace, MakeInstanceKey(channel), attributes::kChannels, c,
                      u"a channel");
      }
    });
  });
}

void GlobalObj::WriteGroup(InstElem& group, uint32_t index) {
  IGroupData* const data = ProvideGroup(*rootData_, index, group);
  ForEachRelated(group, attributes::kChannels, [&](InstElem& channel, uint32_t position) {
    const bool hasPlace = data && ProvideChannel(*data, position, channel);
    WriteChannel(channel, hasPlace ? FormatTwoIndexes(index, position) : String());
  });
  group.SetId(data ? FormatIndex(index) : String());
}

void GlobalObj::WriteChannel(InstElem& channel, const String& id) {
  // A channel of the file finds its local column by its place, wherever the host moves it. If that
  // moved along, the old place would be left with the values of another column, or with none.
  String columnId;
  if (IsProvisionalId(channel.GetId(columnId))) columnId = id;
  ForEachRelated(channel, attributes::kLocalColumns,
                 [&](InstElem& column, uint32_t) { WriteLocalColumn(column, columnId); });
  channel.SetId(id);
}

void GlobalObj::WriteLocalColumn(InstElem& column, const String& id) {
  InstElem* const submatrix = GetRelatedInstance(column, attributes::kSubmatrix);
  // Refused columns may share a submatrix, which has then lost its rows with the first of them.
  if (!id.IsEmpty() || !submatrix || submatrix->IsValid()) MaterializeImplicitColumn(column);
  if (InstElem* const sequence = GetRelatedInstance(column, attributes::kValues)) {
    sequence->SetId(id);
  }
  // One that has a place still serves the column there.
  if (submatrix && !(id.IsEmpty() && HasPlace(*submatrix))) submatrix->SetId(id);
  column.SetId(id);
}

}  // namespace rvl_1_0
