#pragma once

#include <cstdint>
#include <deque>
#include <string_view>

#include "host/interfaces/HostInterfaces.h"
#include "samplehost/HostObject.h"

namespace samplehost {

// Names are not copied: they are literals, or else outlive the model.
struct AttributeDefinition {
  std::u16string_view name;
  HostDataType type;  // Object for a relation
  bool bulk = false;
  std::u16string_view baseName = name;
};

class Attribute final : public HostObject<Holdrix::IAttributeVu> {
 public:
  Attribute(Holdrix::IEntityVu& entity, const AttributeDefinition& definition)
      : entity_(entity), definition_(definition) {}

  qo::kbl::String& GetName(qo::kbl::String& out) override { return out = definition_.name; }
  qo::kbl::String& GetBaseName(qo::kbl::String& out) override { return out = definition_.baseName; }
  HostDataType GetDataType() override { return definition_.type; }
  Holdrix::IEntityVu* GetEntity() override { return &entity_; }
  int32_t IsBulk() override { return definition_.bulk; }

  const AttributeDefinition& Definition() const { return definition_; }

 private:
  Holdrix::IEntityVu& entity_;
  AttributeDefinition definition_;
};

// One entity of the model and its attributes, which keep their addresses.
class Entity final : public HostObject<Holdrix::IEntityVu> {
 public:
  explicit Entity(std::u16string_view name) : name_(name) {}

  qo::kbl::String& GetName(qo::kbl::String& out) override { return out = name_; }
  uint32_t GetAttributeCount() override { return static_cast<uint32_t>(attributes_.size()); }
  // These give null if there is no such attribute.
  Attribute* GetAttributeAt(uint32_t index) override;
  Attribute* GetAttributeByName(const qo::kbl::String& name) override;
  Attribute* GetAttributeByBaseName(const qo::kbl::String& baseName) override;

  std::u16string_view Name() const { return name_; }
  Attribute& Add(const AttributeDefinition& definition);
  // Throws UnknownAttribute.
  Attribute& operator[](std::u16string_view name);

 private:
  Attribute* Find(std::u16string_view AttributeDefinition::*field, std::u16string_view name);

  std::u16string_view name_;
  std::deque<Attribute> attributes_;
};

}  // namespace samplehost
