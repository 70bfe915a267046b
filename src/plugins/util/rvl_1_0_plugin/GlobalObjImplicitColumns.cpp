/*
 * Turns columns that are described by a rule into columns of stored values.
 * MaterializeImplicitColumn picks the case by the column's representation, ExpandImplicitColumn
 * finds the parameters and the row count, and GenerateLinear computes the values in the
 * parameters' type. The parameters may lie in the column or in its sequence, where the results
 * replace them. The order of the writes therefore matters: a commit that fails halfway must leave
 * a column that the next one can still expand.
 */
#include <algorithm>
#include <concepts>
#include <span>

#include "host/values/TypedValuesGuard.h"
#include "host/values/ValueComparison.h"
#include "plugins/util/rvl_1_0_plugin/GlobalObj.h"
#include "plugins/util/rvl_1_0_plugin/ModelNames.h"
#include "plugins/util/rvl_1_0_plugin/elements/Relations.h"
#include "plugins/util/rvl_1_0_plugin/instances/I_submatrix.h"
#include "plugins/util/rvl_1_0_plugin/values/CheckedCopies.h"

namespace rvl_1_0 {
namespace {

using Holdrix::cErrCodeVu;
using qo::kbl::String;

// Computes in uint64_t, where overflow wraps instead of being undefined, and cuts the result down
// to T. A uint8_t start of 250 with step 3 gives 256 at index 2, which becomes 0. Negative steps
// work too: 10 with step -2 gives 4 at index 3.
template <std::integral T>
T LinearValue(T start, T step, int32_t index) {
  return static_cast<T>(static_cast<uint64_t>(start) +
                        static_cast<uint64_t>(index) * static_cast<uint64_t>(step));
}

// Multiplies by the index instead of adding the step repeatedly, so rounding errors do not build
// up along the column.
template <std::floating_point T>
T LinearValue(T start, T step, int32_t index) {
  return static_cast<T>(index) * step + start;
}

// Times are counted in seconds since the year 0, and so is a step.
double AsNumber(const Timestamp& time) { return time.ToSecondsSinceYear0(); }

template <typename T>
T AsNumber(T number) {
  return number;
}

template <typename T>
void Generate(int32_t count, const TypedValues& parameters, TypedValues& out) {
  const std::span<const T> given = parameters.GetElements<T>();
  const auto start = AsNumber(given[0]);
  // Without a second parameter the step is zero, and every row gets the start value.
  const auto step = given.size() > 1 ? AsNumber(given[1]) : decltype(start){};
  TypedValuesGuard write(out, kHostTypeOf<T>, count);
  T* const values = write.GetData<T>();
  for (int32_t i = 0; i < count; ++i) values[i] = T(LinearValue(start, step, i));
  write.Commit(count);
}

// Empty if the column does not say.
String RepresentationOf(InstElem& column) {
  const OwningBlock block = GetAttributeValue(column, attributes::kRepresentation);
  const TypedValues& values = block.Values();
  const bool says = values.GetCount() == 1 || values.GetType() == HostDataType::String;
  return says ? values.GetString() : String();
}

// Whether offset and factor leave the raw values as they are.
bool IsIdentity(const TypedValues& parameters) {
  // Anything but exactly one offset and one factor fails, so a raw_linear column without
  // parameters is refused as well.
  if (parameters.GetCount() != 2) return false;
  const double offset = parameters.GetDoubleAt(0);
  const double factor = parameters.GetDoubleAt(1);
  return DoublesEqual(offset, 0.0) && DoublesEqual(factor, 1.0);
}

int32_t RowCountOf(InstElem& column) {
  InstElem* const submatrix = GetRelatedInstance(column, attributes::kSubmatrix);
  if (!submatrix) return 0;
  // The larger number counts: if a written column left 10 rows but 100 were announced, the column
  // still to be expanded gets 100.
  const int32_t rows = GetAttributeValue(*submatrix, attributes::kNumberOfRows).Values().GetInt32();
  // Once a column that shares the submatrix has been written, `rows` is merely the length of that.
  const auto* const shared = dynamic_cast<const I_submatrix*>(submatrix);
  return shared ? std::max(rows, shared->GetAnnouncedRowCount()) : rows;
}

template <HostElement T>
void SetSingleValue(InstElem& instance, const String& baseName, const T& value) {
  ValueBlock block(&AttributeByBaseName(instance, baseName), 1, 1);
  AssignValue(block.Values(), value);
  instance.SetValue(block);
}

// Nothing of what the sequence held stays, not even the step behind a single value.
void ReplaceValues(InstElem& sequence, const ValueBlock& values) {
  Holdrix::IAttributeVu& attribute = *values.GetAttribute();
  const auto count = static_cast<uint32_t>(values.Values().GetCount());
  sequence.SetValue(values);
  // Writing replaces only the range it covers. If the sequence held a start and a step and the
  // column has one row, the step would otherwise remain as a second value.
  if (sequence.GetValueCount(attribute) > count) sequence.TruncateValue(attribute, count);
}

}  // namespace

void GlobalObj::MaterializeImplicitColumn(InstElem& column) {
  const String representation = RepresentationOf(column);
  // A raw_linear column that passes keeps its representation and values. Explicit columns, and
  // those that name no representation, match no case and stay as they are.
  if (representation.View() == representations::kRawLinear) {
    const OwningBlock parameters = GetAttributeValue(column, attributes::kGenerationParameters);
    if (!IsIdentity(parameters.Values())) throw cErrCodeVu::InvalidState;
  } else if (representation.View() == representations::kImplicitLinear ||
             representation.View() == representations::kImplicitConstant) {
    ExpandImplicitColumn(column);
  }
}

void GlobalObj::ExpandImplicitColumn(InstElem& column) {
  InstElem* sequence = GetRelatedInstance(column, attributes::kValues);
  OwningBlock parameters = GetAttributeValue(column, attributes::kGenerationParameters);
  // The column's own parameters take precedence; the sequence is consulted only if the column has
  // none.
  const bool inSequence = sequence && parameters.Values().GetCount() <= 0;
  if (inSequence) {
    parameters.Values().Swap(GetAttributeValue(*sequence, attributes::kValues).Values());
  }
  if (parameters.Values().GetCount() <= 0) return;
  const int32_t rows = RowCountOf(column);
  // Without parameters or rows the column stays implicit, and no sequence is created for it.
  if (rows <= 0) return;

  if (!sequence) sequence = &AddSequenceTo(column);
  ValueBlock values(&AttributeByBaseName(*sequence, attributes::kValues), 1,
                    static_cast<uint32_t>(rows));
  GenerateLinear(rows, parameters.Values(), values.Values());
  // The values are about to take the parameters' place. Should a later step fail, the next commit
  // must not mistake them for parameters.
  if (inSequence) column.SetValue(parameters);
  ReplaceValues(*sequence, values);
  // Comes last, so a failure before it leaves the column implicit and the next commit expands it
  // again.
  SetSingleValue(column, attributes::kRepresentation, String(representations::kExplicit));
}

InstElem& GlobalObj::AddSequenceTo(InstElem& column) {
  InstElem& sequence = GetEntity(SequenceEntityName(HostDataType::Float64)).CreateInstance(nullptr);
  // The handle is stored before the column refers to it, so it already has an owner if setting the
  // relation fails.
  handles_.push_back(Adopt(sequence.CreateHandle()));
  SetSingleValue(column, attributes::kValues, handles_.back().Get());
  return sequence;
}

void GlobalObj::GenerateLinear(int32_t count, const TypedValues& parameters, TypedValues& out) {
  if (parameters.GetCount() <= 0) return;
  // The type of the parameters decides, not that of the sequence's entity: two Int32 parameters 5
  // and 2 with a count of 3 give the Int32 values 5, 7 and 9.
  switch (parameters.GetType()) {
    case HostDataType::UInt8: return Generate<uint8_t>(count, parameters, out);
    case HostDataType::Int16: return Generate<int16_t>(count, parameters, out);
    case HostDataType::Int32: return Generate<int32_t>(count, parameters, out);
    case HostDataType::Int64: return Generate<int64_t>(count, parameters, out);
    case HostDataType::UInt64: return Generate<uint64_t>(count, parameters, out);
    case HostDataType::Float32: return Generate<float>(count, parameters, out);
    case HostDataType::Float64: return Generate<double>(count, parameters, out);
    case HostDataType::Time: return Generate<Timestamp>(count, parameters, out);
    default: RequireArrival(out = parameters, parameters);
  }
}

}  // namespace rvl_1_0
