#pragma once

#include <cstdint>
#include <memory>

#include "common/ScopeGuard.h"
#include "plugins/util/rvl_1_0_plugin/GlobalObj.h"
#include "plugins/util/rvl_1_0_plugin/cache/InstElemCache.h"
#include "plugins/util/rvl_1_0_plugin/elements/EntityElem.h"
#include "plugins/util/rvl_1_0_plugin/instances/I_Register_Comment.h"
#include "plugins/util/rvl_1_0_plugin/instances/I_localcolumn.h"
#include "plugins/util/rvl_1_0_plugin/instances/I_rvl_channel.h"
#include "plugins/util/rvl_1_0_plugin/instances/I_rvl_channelgroup.h"
#include "plugins/util/rvl_1_0_plugin/instances/I_rvl_root.h"
#include "plugins/util/rvl_1_0_plugin/instances/I_submatrix.h"
#include "plugins/util/rvl_1_0_plugin/instances/I_xx_sequence.h"

namespace rvl_1_0 {

// An entity whose instances are of class I. The entities differ in nothing else but which places in
// the file they have an instance for.
template <typename I>
class EntityOf : public EntityElem {
 public:
  using EntityElem::EntityElem;

  // The instance waits in its cache for the commit. It stays even if its initial values fail.
  InstElem& CreateInstance(Holdrix::IValueSourceVu* initialValues) final {
    EnsureInstancesLoaded(nullptr);
    InstElem& instance = AddNewInstance(CreateInstElemCache<I>(*this, /*cached=*/true));
    if (initialValues) instance.CopyFrom(*initialValues);
    return instance;
  }

  // Loads all instances or, if it throws, none; nothing if the entity has any. Before a file is
  // open, throws cErrCodeVu::InvalidState, so that the instances are loaded once it is.
  void LoadInstances(void* /*filter*/) final {
    if (CountInstances() > 0) return;
    IRootData& file = GetGlobalObj().GetOpenRootData();
    ScopeGuard discard([this] { DiscardInstances(); });
    LoadFrom(file);
    discard.Dismiss();
  }

 protected:
  // Calls Load for each place in the file.
  virtual void LoadFrom(IRootData& file) = 0;

  void LoadFirst(uint32_t count) {
    for (uint32_t index = 0; index < count; ++index) Load(FormatIndex(index));
  }

 private:
  std::unique_ptr<InstElem> NewFileInstance() final {
    if (GetGlobalObj().GetRootData().IsReadOnly()) return NewInstance<I>(*this);
    return CreateInstElemCache<I>(*this, /*cached=*/false);
  }
};

// An entity with an instance for each column.
template <typename I>
class ColumnEntity : public EntityOf<I> {
 public:
  using EntityOf<I>::EntityOf;

 private:
  virtual bool Covers(const IChannelData& /*channel*/) const { return true; }

  void LoadFrom(IRootData& file) final {
    for (uint32_t g = 0; g < file.GetGroupCount(); ++g) {
      IGroupData& group = *file.GetGroup(g);
      for (uint32_t c = 0; c < group.GetChannelCount(); ++c) {
        if (Covers(*group.GetChannel(c))) this->Load(FormatTwoIndexes(g, c));
      }
    }
  }
};

// Where the host brings the model, it also creates the root.
class E_rvl_root final : public EntityOf<I_rvl_root> {
 public:
  E_rvl_root(BaseElement& model, Holdrix::IEntityVu* hostEntity, bool modelPresent)
      : EntityOf(model, hostEntity), modelPresent_(modelPresent) {}

 private:
  void LoadFrom(IRootData&) override { LoadFirst(modelPresent_ ? 0 : 1); }

  bool modelPresent_;
};

class E_rvl_channelgroup final : public EntityOf<I_rvl_channelgroup> {
 public:
  using EntityOf::EntityOf;

 private:
  void LoadFrom(IRootData& file) override { LoadFirst(file.GetGroupCount()); }
};

class E_Register_Comment final : public EntityOf<I_Register_Comment> {
 public:
  using EntityOf::EntityOf;

 private:
  void LoadFrom(IRootData& file) override { LoadFirst(file.GetRegisterCommentCount()); }
};

using E_rvl_channel = ColumnEntity<I_rvl_channel>;
using E_localcolumn = ColumnEntity<I_localcolumn>;
using E_submatrix = ColumnEntity<I_submatrix>;

// The sequences of the columns whose values are stored as one type.
class E_xx_sequence final : public ColumnEntity<I_xx_sequence> {
 public:
  E_xx_sequence(BaseElement& model, Holdrix::IEntityVu* hostEntity, HostDataType type)
      : ColumnEntity(model, hostEntity), type_(type) {}

 private:
  bool Covers(const IChannelData& channel) const override {
    return SequenceStorageType(channel.GetDataType()) == type_;
  }

  HostDataType type_;
};

}  // namespace rvl_1_0
