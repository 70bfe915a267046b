#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

#include "plugins/util/rvl_1_0_plugin/ModelNames.h"
#include "plugins/util/rvl_1_0_plugin/data/IRootData.h"
#include "plugins/util/rvl_1_0_plugin/elements/EntityElem.h"
#include "plugins/util/rvl_1_0_plugin/elements/InstanceId.h"
#include "plugins/util/rvl_1_0_plugin/elements/Relations.h"

namespace rvl_1_0 {

// One column of the file is four instances with the same id: a channel, a local column, a submatrix
// and a sequence. This is their place. Of a column that the host has built, all but the channel may
// be missing; a relation to those reads as empty.
template <typename Base = InstElem>
class ColumnInstance : public Base {
 public:
  using Base::Base;

  void TruncateValue(Holdrix::IAttributeVu&, uint32_t) override {}

  void SetId(const qo::kbl::String& id) override {
    siblings_ = {};
    ParseTwoIndexes(id, groupIndex_, channelIndex_);
    Base::SetId(id);
  }

 protected:
  // Both throw cErrCodeVu::OutOfRange if the file has no such thing.
  IGroupData& GetGroupData() { return *this->GetRootData().GetGroup(groupIndex_); }
  IChannelData& GetChannelData() { return *GetGroupData().GetChannel(channelIndex_); }

  InstElem& GetGroupInstance() {
    return this->EntityNamed(entities::kGroup).FindOccupant(FormatIndex(groupIndex_));
  }

  qo::kbl::String GetColumnId() const { return FormatTwoIndexes(groupIndex_, channelIndex_); }

  // This column's instance of another entity; null if it has none. What was found is kept while
  // the entity gives out no id, as a host that reads a channel asks for the same ones each time.
  InstElem* FindSibling(const qo::kbl::String& entity) {
    EntityElem& owner = this->EntityNamed(entity);
    for (const Sibling& sibling : siblings_) {
      if (sibling.entity == &owner && sibling.generation == owner.GetGeneration()) {
        return sibling.instance;
      }
    }
    InstElem* const found = owner.TryFindInstance(GetColumnId());
    siblings_[nextSibling_++ % siblings_.size()] = {&owner, owner.GetGeneration(), found};
    return found;
  }

  static void ReferTo(InstElem* instance, ValueBlock& block) {
    if (instance) SetReferenceValue(*instance, block.Values());
  }

  // A block's count as a channel takes it. No channel has more rows than this can ask for.
  static int32_t RowCountOf(const ValueBlock& block) noexcept {
    return static_cast<int32_t>(std::min<uint32_t>(block.GetCount(), INT32_MAX));
  }

 private:
  struct Sibling {
    const EntityElem* entity = nullptr;
    uint64_t generation = 0;
    InstElem* instance = nullptr;
  };

  uint32_t groupIndex_ = 0;
  uint32_t channelIndex_ = 0;
  std::array<Sibling, 2> siblings_;
  uint32_t nextSibling_ = 0;
};

}  // namespace rvl_1_0
