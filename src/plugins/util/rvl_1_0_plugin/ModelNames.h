#pragma once

#include <array>

#include "host/values/HostDataType.h"

// The names by which the host's model and ours find each other's entities and attributes.

namespace rvl_1_0::entities {

inline constexpr char16_t kRoot[] = u"rvl_root";
inline constexpr char16_t kGroup[] = u"rvl_channelgroup";
inline constexpr char16_t kChannel[] = u"rvl_channel";
inline constexpr char16_t kSubmatrix[] = u"submatrix";
inline constexpr char16_t kLocalColumn[] = u"localcolumn";
inline constexpr char16_t kRegisterComment[] = u"registercomment";

// Each of these types has an entity for its sequences, which SequenceEntityName names.
inline constexpr std::array kSequenceTypes = {
    HostDataType::UInt8,   HostDataType::Int16, HostDataType::Int32, HostDataType::Float32,
    HostDataType::Float64, HostDataType::Time,  HostDataType::String};

}  // namespace rvl_1_0::entities

namespace rvl_1_0::attributes {

inline constexpr char16_t kDataType[] = u"datatype";
inline constexpr char16_t kDescription[] = u"description";
inline constexpr char16_t kFlags[] = u"flags";
inline constexpr char16_t kGenerationParameters[] = u"generation_parameters";
inline constexpr char16_t kGlobalFlag[] = u"global_flag";
inline constexpr char16_t kIndependent[] = u"independent";
inline constexpr char16_t kIndex[] = u"index";
inline constexpr char16_t kInstanceAttributes[] = u"instance_attributes";
inline constexpr char16_t kName[] = u"name";
inline constexpr char16_t kNumberOfRows[] = u"number_of_rows";
inline constexpr char16_t kRepresentation[] = u"sequence_representation";
inline constexpr char16_t kValues[] = u"values";  // of a local column, the relation to its sequence

// Relations.
inline constexpr char16_t kChannels[] = u"channels";
inline constexpr char16_t kGroup[] = u"group";
inline constexpr char16_t kGroups[] = u"channelgroups";
inline constexpr char16_t kLocalColumns[] = u"local_columns";
inline constexpr char16_t kMeasurement[] = u"measurement";
inline constexpr char16_t kMeasurementQuantity[] = u"measurement_quantity";
inline constexpr char16_t kRegisterComments[] = u"registercomments";
inline constexpr char16_t kRoot[] = u"root";
inline constexpr char16_t kSubmatrices[] = u"submatrices";
inline constexpr char16_t kSubmatrix[] = u"submatrix";

}  // namespace rvl_1_0::attributes

// The values of attributes::kRepresentation.
namespace rvl_1_0::representations {

inline constexpr char16_t kExplicit[] = u"explicit";
inline constexpr char16_t kImplicitConstant[] = u"implicit_constant";
inline constexpr char16_t kImplicitLinear[] = u"implicit_linear";
inline constexpr char16_t kRawLinear[] = u"raw_linear";

}  // namespace rvl_1_0::representations
