#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "host/interfaces/HostInterfaces.h"
#include "host/interfaces/IPluginInstanceVu.h"
#include "host/values/ValueBlock.h"
#include "plugins/util/rvl_1_0_plugin/values/PropertyList.h"

namespace rvl_1_0 {

class EntityElem;
class IRootData;

// One instance of the model. Its entity owns it, and it lives as long as the model root does.
//
// Whoever reads a relation owns a reference to each handle that arrives; a read that throws hands
// out none. Whoever writes one keeps the references.
class InstElem {
 public:
  explicit InstElem(EntityElem& entity) noexcept : entity_(entity) {}
  InstElem(const InstElem&) = delete;
  InstElem& operator=(const InstElem&) = delete;
  virtual ~InstElem() = default;

  virtual void GetValues(std::span<ValueBlock* const> blocks);
  virtual void GetValue(ValueBlock& block) = 0;
  virtual uint32_t GetValueCount(Holdrix::IAttributeVu& attribute) = 0;
  virtual qo::kbl::String& GetId(qo::kbl::String& out);
  // Sets all values and custom properties of the source; those set before a failure stay.
  virtual void CopyFrom(Holdrix::IValueSourceVu& source);
  // By default both throw cErrCodeVu::NotSupported.
  virtual void SetValue(const ValueBlock& block);
  virtual void TruncateValue(Holdrix::IAttributeVu& attribute, uint32_t newCount);
  // False for an instance that the file has refused.
  virtual bool IsValid() { return true; }
  virtual EntityElem& GetEntity() { return entity_; }
  // Puts the instance at the place in the file that the id names.
  virtual void SetId(const qo::kbl::String& id);

  // By default there are no custom properties, none are kept, and deleting throws NotSupported.
  virtual void GetCustomProperties(PropertyList& list) { list.Clear(); }
  virtual void SetCustomProperties(const PropertyList& /*list*/) {}
  virtual void SetCustomProperty(const NamedValueBlock& /*property*/) {}
  virtual void DeleteCustomProperty(const qo::kbl::String& name);

  // A new handle, whose one reference the caller owns.
  [[nodiscard]] Holdrix::IPluginInstanceVu* CreateHandle();

 protected:
  // Opening the file again replaces all its groups and channels, so none of them may be kept.
  IRootData& GetRootData();
  EntityElem& EntityNamed(const qo::kbl::String& name);

  // The value count of an attribute: 1 if it is one of `singleValued`, else 0.
  static uint32_t CountAmong(const qo::kbl::String& name,
                             std::initializer_list<std::u16string_view> singleValued);

 private:
  EntityElem& entity_;
};

using InstanceList = std::vector<InstElem*>;

}  // namespace rvl_1_0
