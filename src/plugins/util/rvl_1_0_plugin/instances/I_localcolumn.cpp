#include "plugins/util/rvl_1_0_plugin/instances/I_localcolumn.h"

#include "plugins/util/rvl_1_0_plugin/HostObjects.h"
#include "plugins/util/rvl_1_0_plugin/values/CheckedCopies.h"

namespace rvl_1_0 {

using qo::kbl::String;

void I_localcolumn::GetValue(ValueBlock& block) {
  GetGroupData();  // the group must exist
  const String name = NameOf(*block.GetAttribute());
  if (name.View() == attributes::kName) {
    AssignValue(block.Values(), GetChannelData().GetName());
  } else if (name.View() == attributes::kMeasurementQuantity) {
    ReferTo(&EntityNamed(entities::kChannel).FindOccupant(GetColumnId()), block);
  } else if (name.View() == attributes::kSubmatrix) {
    ReferTo(FindSibling(entities::kSubmatrix), block);
  } else if (name.View() == attributes::kRepresentation) {
    const bool implicit = GetChannelData().IsImplicitLinear();
    AssignValue(block.Values(),
                String(implicit ? representations::kImplicitLinear : representations::kExplicit));
  } else if (name.View() == attributes::kGlobalFlag) {
    AssignValue(block.Values(), kFlagValid);
  } else if (name.View() == attributes::kIndependent) {
    AssignValue(block.Values(), int16_t{0});
  } else if (name.View() == attributes::kValues) {
    ReferTo(FindSequence(), block);
  } else if (name.View() == attributes::kFlags) {
    GetChannelData().GetFlags(block.GetStartIndex(), RowCountOf(block), block.Values());
  }
}

uint32_t I_localcolumn::GetValueCount(Holdrix::IAttributeVu& attribute) {
  GetGroupData();  // the group must exist
  const String name = NameOf(attribute);
  if (name.View() == attributes::kSubmatrix) return FindSibling(entities::kSubmatrix) ? 1 : 0;
  if (name.View() == attributes::kValues) return FindSequence() ? 1 : 0;
  if (name.View() == attributes::kFlags) return GetChannelData().GetFlagCount();
  return CountAmong(
      name, {attributes::kName, attributes::kMeasurementQuantity, attributes::kRepresentation,
             attributes::kGlobalFlag, attributes::kIndependent});
}

void I_localcolumn::SetValue(const ValueBlock& block) {
  if (BaseNameOf(*block.GetAttribute()).View() != attributes::kFlags) return;
  GetChannelData().SetFlags(block.GetStartIndex(), RowCountOf(block), block.Values());
}

InstElem* I_localcolumn::FindSequence() {
  const String entity = SequenceEntityName(GetChannelData().GetDataType());
  if (entity.IsEmpty()) return nullptr;
  if (InstElem* const sequence = FindSibling(entity)) return sequence;

  // A sequence that the host has created stays in its entity, whatever type the file gave it.
  for (const HostDataType type : entities::kSequenceTypes) {
    if (InstElem* const sequence = FindSibling(SequenceEntityName(type))) return sequence;
  }
  return nullptr;
}

}  // namespace rvl_1_0
