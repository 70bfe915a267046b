#pragma once

#include <cstdint>

#include "common/CoTaskVector.h"
#include "host/interfaces/IComponent.h"
#include "host/values/HostDataType.h"
#include "qo/kbl/StringBase.h"

class NamedValueBlock;
class TypedValues;
class ValueBlock;

// What the host offers to the plug-in. A pointer that an operation returns carries no reference for
// the caller, and an operation that fills a string returns that string.
namespace Holdrix {

class IEntityVu;

// The host object: the allocator of every buffer of values.
class IHostVu : public IComponent {
 public:
  virtual void Slot3() {}
  // Null if there is no memory. Strings arrive constructed.
  virtual void* AllocateTyped(const HostDataType& type, const uint32_t& count) = 0;
  virtual void FreeTyped(const HostDataType& type, void* buffer) = 0;

 protected:
  ~IHostVu() = default;
};

// The definition of one attribute or relation of an entity.
class IAttributeVu : public IComponent {
 public:
  virtual qo::kbl::String& GetName(qo::kbl::String& out) = 0;
  virtual qo::kbl::String& GetBaseName(qo::kbl::String& out) = 0;
  // HostDataType::Object for a relation.
  virtual HostDataType GetDataType() = 0;
  virtual void Slot6() {}
  virtual void Slot7() {}
  virtual void Slot8() {}
  virtual void Slot9() {}
  virtual void Slot10() {}
  virtual void Slot11() {}
  virtual void Slot12() {}
  virtual void Slot13() {}
  virtual void Slot14() {}
  virtual IEntityVu* GetEntity() = 0;
  virtual void Slot16() {}
  virtual void Slot17() {}
  virtual void Slot18() {}
  // Not 0 if the attribute can hold a whole column.
  virtual int32_t IsBulk() = 0;

 protected:
  ~IAttributeVu() = default;
};

// The definition of one entity of the model.
class IEntityVu : public IComponent {
 public:
  virtual qo::kbl::String& GetName(qo::kbl::String& out) = 0;
  virtual uint32_t GetAttributeCount() = 0;
  virtual IAttributeVu* GetAttributeAt(uint32_t index) = 0;
  virtual IAttributeVu* GetAttributeByName(const qo::kbl::String& name) = 0;
  virtual IAttributeVu* GetAttributeByBaseName(const qo::kbl::String& baseName) = 0;

 protected:
  ~IEntityVu() = default;
};

// The part of a model that belongs to one namespace.
class ISubModelVu : public IComponent {
 public:
  virtual void Slot3() {}
  virtual void Slot4() {}
  virtual void Slot5() {}
  virtual void Slot6() {}
  virtual void Slot7() {}
  virtual void Slot8() {}
  virtual void Slot9() {}
  virtual void Slot10() {}
  virtual void Slot11() {}
  virtual void Slot12() {}
  virtual void Slot13() {}
  virtual void Slot14() {}
  virtual void Slot15() {}
  virtual void Slot16() {}
  virtual void Slot17() {}
  virtual void Slot18() {}
  virtual void Slot19() {}
  virtual void Slot20() {}
  virtual void Slot21() {}
  virtual void Slot22() {}
  virtual void Slot23() {}
  virtual void Slot24() {}
  virtual void Slot25() {}
  virtual void Slot26() {}
  virtual qo::kbl::String& GetNamespace(qo::kbl::String& out) = 0;

 protected:
  ~ISubModelVu() = default;
};

// The host's model. It may also answer IID_IPropertiesVu.
class IModelVu : public IComponent {
 public:
  virtual void Slot3() {}
  virtual void Slot4() {}
  // Null if the model has no such entity.
  virtual IEntityVu* GetEntity(const qo::kbl::String& name) = 0;
  virtual void Slot6() {}
  virtual void Slot7() {}
  virtual void Slot8() {}
  virtual void Slot9() {}
  virtual void Slot10() {}
  virtual void Slot11() {}
  virtual void Slot12() {}
  virtual void Slot13() {}
  virtual void Slot14() {}
  virtual void DeclareNamespace(const qo::kbl::String& uri, const qo::kbl::String& reserved) = 0;
  virtual void Slot16() {}
  virtual void Slot17() {}
  virtual void Slot18() {}
  virtual void Slot19() {}
  virtual void Slot20() {}
  virtual void Slot21() {}
  virtual void Slot22() {}
  virtual void Slot23() {}
  virtual int32_t GetSubModelCount() = 0;
  virtual ISubModelVu* GetSubModel(uint32_t index) = 0;

 protected:
  ~IModelVu() = default;
};

// Numbered settings of a model.
class IPropertiesVu : public IComponent {
 public:
  virtual void GetProperty(const uint32_t& id, TypedValues& out) = 0;

 protected:
  ~IPropertiesVu() = default;
};

// The values with which an instance is to be filled.
class IValueSourceVu : public IComponent {
 public:
  virtual void Slot3() {}
  // Fills the block with the next attribute's values; 0 when there are no more.
  virtual uint32_t NextValue(ValueBlock& block) = 0;
  virtual void Slot5() {}
  virtual void Slot6() {}
  virtual void Slot7() {}
  virtual void Slot8() {}
  virtual void Slot9() {}
  virtual void Slot10() {}
  virtual void Slot11() {}
  virtual void Slot12() {}
  virtual void Slot13() {}
  virtual void Slot14() {}
  virtual void Slot15() {}
  virtual void Slot16() {}
  virtual void GetCustomProperties(CoTaskVector<NamedValueBlock>& out) = 0;

 protected:
  ~IValueSourceVu() = default;
};

// The receiver of all that is read of one instance in one go.
class IValueSinkVu : public IComponent {
 public:
  virtual void Slot3() {}
  virtual void AddCustomProperty(const qo::kbl::String& name, const TypedValues& values) = 0;
  virtual void ClearCustomProperties() = 0;
  virtual void GetRequests(CoTaskVector<ValueBlock>& out) = 0;
  // Takes the requests back, filled.
  virtual void SetValues(CoTaskVector<ValueBlock>& blocks) = 0;

 protected:
  ~IValueSinkVu() = default;
};

}  // namespace Holdrix
