#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <string>
#include <string_view>

#include "host/interfaces/HostInterfaces.h"
#include "host/values/TypedValues.h"
#include "samplehost/Entity.h"
#include "samplehost/HostObject.h"

namespace samplehost {

// The host's model: the thirteen entities of RVL 1.0. It must outlive the plug-in objects that were
// given it, and their handles.
//
//   Attribute& rows = model[u"submatrix"][u"number_of_rows"];
class Model final : public HostObject<Holdrix::IModelVu> {
 public:
  // The one property that plug-ins ask for.
  static constexpr uint32_t kNumericOption = 6;

  Model();

  // Answers IID_IPropertiesVu once OfferNumericOption was called.
  Holdrix::QueryStatus QueryInterface(const Holdrix::InterfaceId& id, void** out) override;
  Entity* GetEntity(const qo::kbl::String& name) override { return Find(name.View()); }
  // Adds a sub-model. A new model has none.
  void DeclareNamespace(const qo::kbl::String& uri, const qo::kbl::String& reserved) override;
  int32_t GetSubModelCount() override { return static_cast<int32_t>(subModels_.size()); }
  Holdrix::ISubModelVu* GetSubModel(uint32_t index) override { return &subModels_.at(index); }

  // Throws UnknownEntity.
  Entity& operator[](std::u16string_view name);

  void OfferNumericOption(const TypedValues& values);

  // The references that others hold to the model and to everything in it.
  uint32_t CountAllReferences();

 private:
  class SubModel final : public HostObject<Holdrix::ISubModelVu> {
   public:
    explicit SubModel(std::u16string_view uri) : uri_(uri) {}
    qo::kbl::String& GetNamespace(qo::kbl::String& out) override { return out = uri_.c_str(); }

   private:
    std::u16string uri_;
  };

  struct Properties final : HostObject<Holdrix::IPropertiesVu> {
    void GetProperty(const uint32_t& id, TypedValues& out) override;

    bool offered = false;
    TypedValues numericOption;
  };

  void Add(std::u16string_view name, std::initializer_list<AttributeDefinition> attributes);
  Entity* Find(std::u16string_view name);

  std::deque<Entity> entities_;
  std::deque<SubModel> subModels_;
  Properties properties_;
};

}  // namespace samplehost
