#include "plugins/util/rvl_1_0_plugin/elements/OccupantCache.h"

#include "plugins/util/rvl_1_0_plugin/elements/InstanceId.h"

namespace rvl_1_0 {

InstElem& OccupantCache::At(EntityElem& entity, uint32_t index) {
  Check(entity);
  // A commit may have made the occupant invalid without giving out an id: then the place gets a
  // new one, as FindOccupant gives it.
  if (index < found_.size() && found_[index] && found_[index]->IsValid()) return *found_[index];
  InstElem& found = entity.FindOccupant(FormatIndex(index));
  Check(entity);
  if (index >= found_.size()) found_.resize(index + 1);
  found_[index] = &found;
  return found;
}

void OccupantCache::Check(const EntityElem& entity) noexcept {
  if (&entity == entity_ && entity.GetGeneration() == generation_) return;
  found_.clear();
  entity_ = &entity;
  generation_ = entity.GetGeneration();
}

}  // namespace rvl_1_0
