/*
 * Keeps the attributes of one entity in the order they were added and finds them by index or by a
 * linear search over one of their two names. The lookups for the plug-in give null on a miss,
 * while operator[] throws.
 */
#include "samplehost/Entity.h"

#include "host/ErrorCode.h"

namespace samplehost {

Attribute* Entity::GetAttributeAt(uint32_t index) {
  return index < attributes_.size() ? &attributes_[index] : nullptr;
}

Attribute* Entity::GetAttributeByName(const qo::kbl::String& name) {
  return Find(&AttributeDefinition::name, name.View());
}

Attribute* Entity::GetAttributeByBaseName(const qo::kbl::String& baseName) {
  return Find(&AttributeDefinition::baseName, baseName.View());
}

Attribute& Entity::Add(const AttributeDefinition& definition) {
  // Growing a deque at its end moves no element, so pointers handed out earlier stay valid. A
  // duplicate name is not rejected; Find returns the first.
  return attributes_.emplace_back(*this, definition);
}

Attribute& Entity::operator[](std::u16string_view name) {
  Attribute* const attribute = Find(&AttributeDefinition::name, name);
  if (!attribute) throw Holdrix::cErrCodeVu::UnknownAttribute;
  return *attribute;
}

Attribute* Entity::Find(std::u16string_view AttributeDefinition::*field, std::u16string_view name) {
  for (Attribute& attribute : attributes_) {
    if (attribute.Definition().*field == name) return &attribute;
  }
  return nullptr;
}

}  // namespace samplehost
