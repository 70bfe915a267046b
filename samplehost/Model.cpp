/*
 * Builds the host's data model and answers the plug-in's questions about it. The constructor fills
 * a list of entities, each with its attributes, and later lookups search that list by name.
 * Sub-models and the optional properties object start out absent and appear only when
 * DeclareNamespace or OfferNumericOption is called. All these objects are members of the model, so
 * the pointers it hands out are good only while it lives.
 */
#include "samplehost/Model.h"

#include <utility>

#include "host/ErrorCode.h"
#include "samplehost/Values.h"

namespace samplehost {
namespace {

using Type = HostDataType;

constexpr Type kRelation = Type::Object;
// Gives the third initialiser of an attribute a readable name in the tables below. Entries without
// it take the default of AttributeDefinition.
constexpr bool kBulk = true;

// Each pair becomes an entity of its own, with the second member as the element type of its
// values. These seven and the six spelled out in the constructor make up the thirteen.
constexpr std::pair<std::u16string_view, Type> kSequences[] = {
    {u"byte_sequence", Type::UInt8},     {u"short_sequence", Type::Int16},
    {u"long_sequence", Type::Int32},     {u"float_sequence", Type::Float32},
    {u"double_sequence", Type::Float64}, {u"time_sequence", Type::Time},
    {u"string_sequence", Type::String},
};

}  // namespace

Model::Model() {
  Add(u"rvl_root", {{u"name", Type::String},
                    {u"description", Type::String},
                    {u"channelgroups", kRelation},
                    {u"registercomments", kRelation},
                    {u"instance_attributes", kRelation}});
  Add(u"rvl_channelgroup", {{u"name", Type::String},
                            {u"description", Type::String},
                            {u"root", kRelation},
                            {u"channels", kRelation},
                            {u"submatrices", kRelation},
                            {u"instance_attributes", kRelation}});
  Add(u"rvl_channel", {{u"name", Type::String},
                       {u"description", Type::String},
                       {u"datatype", Type::String},
                       {u"group", kRelation},
                       {u"local_columns", kRelation},
                       {u"instance_attributes", kRelation}});
  Add(u"submatrix", {{u"name", Type::String},
                     {u"number_of_rows", Type::Int32},
                     {u"measurement", kRelation},
                     {u"local_columns", kRelation}});
  Add(u"localcolumn", {{u"name", Type::String},
                       {u"sequence_representation", Type::String},
                       {u"generation_parameters", Type::Float64},
                       {u"global_flag", Type::Int16},
                       {u"independent", Type::Int16},
                       {u"flags", Type::Int16, kBulk},
                       {u"measurement_quantity", kRelation},
                       {u"submatrix", kRelation},
                       {u"values", kRelation}});
  Add(u"registercomment", {{u"name", Type::String},
                           {u"description", Type::String},
                           {u"index", Type::Int32},
                           {u"root", kRelation}});
  // The sequence entities differ only in name and element type, so one loop adds them all, each
  // with a single bulk attribute.
  for (const auto& [name, type] : kSequences) Add(name, {{u"values", type, kBulk}});
}

Holdrix::QueryStatus Model::QueryInterface(const Holdrix::InterfaceId& id, void** out) {
  // Until the option has been offered, a request for the properties goes to the base class like
  // one for any other interface.
  if (id != IID_IPropertiesVu || !properties_.offered) return HostObject::QueryInterface(id, out);
  *out = CountedPtr<Holdrix::IPropertiesVu>(&properties_).Detach();
  return Holdrix::QueryStatus::Ok;
}

void Model::DeclareNamespace(const qo::kbl::String& uri, const qo::kbl::String&) {
  // A deque does not move its elements when it grows at the end, so pointers from GetSubModel
  // survive further declarations. A URI that is declared twice gives two sub-models.
  subModels_.emplace_back(uri.View());
}

Entity& Model::operator[](std::u16string_view name) {
  Entity* const entity = Find(name);
  // The host's own code gets an exception for a wrong name, whereas GetEntity passes the null from
  // Find on to the plug-in.
  if (!entity) throw Holdrix::cErrCodeVu::UnknownEntity;
  return *entity;
}

void Model::OfferNumericOption(const TypedValues& values) {
  // Copied before the flag is set, so that a first copy that runs out of memory leaves the
  // properties unoffered.
  CopyValues(values, properties_.numericOption);
  properties_.offered = true;
}

uint32_t Model::CountAllReferences() {
  uint32_t count = GetReferenceCount() + properties_.GetReferenceCount();
  for (const SubModel& subModel : subModels_) count += subModel.GetReferenceCount();
  // Attributes have counts separate from their entity's, so a reference held only to
  // number_of_rows of submatrix shows up in the inner loop and nowhere else.
  for (Entity& entity : entities_) {
    count += entity.GetReferenceCount();
    for (uint32_t i = 0; i < entity.GetAttributeCount(); ++i) {
      count += entity.GetAttributeAt(i)->GetReferenceCount();
    }
  }
  return count;
}

void Model::Properties::GetProperty(const uint32_t& id, TypedValues& out) {
  // For any other id the output stays as the caller passed it.
  if (id == kNumericOption) CopyValues(numericOption, out);
}

void Model::Add(std::u16string_view name, std::initializer_list<AttributeDefinition> attributes) {
  Entity& entity = entities_.emplace_back(name);
  for (const AttributeDefinition& attribute : attributes) entity.Add(attribute);
}

Entity* Model::Find(std::u16string_view name) {
  for (Entity& entity : entities_) {
    if (entity.Name() == name) return &entity;
  }
  return nullptr;
}

}  // namespace samplehost
