#pragma once

#include <cstdint>
#include <vector>

#include "plugins/util/rvl_1_0_plugin/elements/EntityElem.h"

namespace rvl_1_0 {

// The instances of an entity at the places 0, 1, 2 ... of the file, as EntityElem::FindOccupant
// finds them, kept for as long as the entity gives out no id: so that a host that lists a long
// relation one handle at a time finds each without a search.
class OccupantCache {
 public:
  // Throws what FindOccupant throws, or std::bad_alloc.
  InstElem& At(EntityElem& entity, uint32_t index);

 private:
  // Forgets what was found unless it is still what the entity would find.
  void Check(const EntityElem& entity) noexcept;

  const EntityElem* entity_ = nullptr;
  uint64_t generation_ = 0;
  std::vector<InstElem*> found_;  // null where nothing has been looked for
};

}  // namespace rvl_1_0
