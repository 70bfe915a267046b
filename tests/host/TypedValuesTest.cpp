/*
 * Exercises the records that carry typed arrays to and from the host, with the buffer, guard and
 * block types that work with them. Shortages are provoked in two ways: RefuseRequest makes a host
 * request fail, and SweepFaults repeats a body with allocation faults. The fixture counts the
 * buffers afterwards, so a leak fails a test that asserts nothing about it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "host/HostAccess.h"
#include "host/HostFixture.h"
#include "host/values/NamedValueBlock.h"
#include "host/values/TypedValues.h"
#include "host/values/TypedValuesBuffer.h"
#include "host/values/TypedValuesGuard.h"
#include "host/values/ValueBlock.h"
#include "support/Checks.h"
#include "support/Fault.h"

namespace {

using Holdrix::cErrCodeVu;
using qo::kbl::String;
using test::CodeOf;
using test::Elements;
using test::Record;
using test::Text;
using Type = HostDataType;
using Ints = std::vector<int32_t>;

class TypedValuesTest : public test::HostFixture {};

TEST(HostDataTypeTest, Names) {
  // Reading and writing are not symmetrical: DT_BYTESTR is read but comes back as DT_BYTE, and
  // DT_ID gives a type that is written as DT_UNKNOWN. Names are case-sensitive, so dt_double gives
  // None.
  const struct {
    const char16_t* read;
    Type type;
    uint32_t size;
    const char16_t *written, *sequence, *attribute;
  } cases[] = {
      {u"DT_BYTESTR", Type::UInt8, 1, u"DT_BYTE", u"byte_sequence", u"byte_attribute"},
      {u"DT_LONGLONG", Type::Int64, 8, u"DT_LONGLONG", u"double_sequence", u""},
      {u"DT_DATE", Type::Time, 16, u"DT_DATE", u"time_sequence", u"time_attribute"},
      {u"DT_STRING", Type::String, 24, u"DT_STRING", u"string_sequence", u"string_attribute"},
      {u"DT_ID", Type::Object, 8, u"DT_UNKNOWN", u"", u""},
      {u"DT_BLOB", Type::Blob, 0, u"DT_BLOB", u"", u""},
      {u"dt_double", Type::None, 0, u"DT_UNKNOWN", u"", u""},
  };
  for (const auto& [read, type, size, written, sequence, attribute] : cases) {
    EXPECT_EQ(DataTypeFromName(read), type);
    EXPECT_EQ(DataTypeSize(type), size);
    EXPECT_EQ(Text(DataTypeName(type)), written);
    EXPECT_EQ(Text(SequenceEntityName(type)), sequence);
    EXPECT_EQ(Text(AttributeTypeName(type)), attribute);
  }
}

TEST_F(TypedValuesTest, CopiesAreDeepEvenFromTheOwnBuffer) {
  TypedValues strings = Record<String>({u"a", u"b", u"c"});
  const TypedValues copy = strings;
  // The source lies in the buffer that is being replaced, so it must be read before anything there
  // is overwritten or freed. The record becomes b, c, and the earlier copy still starts with a.
  strings.SetStringArray(strings.GetElements<String>().data() + 1, 2);
  EXPECT_EQ(Text(strings.GetString()), u"b");
  EXPECT_EQ(Text(copy.GetString()), u"a");

  strings.SetArray(Type::Blob, "x", 1);
  EXPECT_EQ(strings.GetCount(), 2);
  EXPECT_EQ(TypedValues(Record<float>({})).GetType(), Type::Float32);
  EXPECT_EQ(Text((strings = "\x80").GetString()), u"\u20AC");
}

TEST_F(TypedValuesTest, ARefusedBufferEmptiesACopyButFailsAWrite) {
  TypedValues values = Record<int32_t>({1, 2});
  const TypedValues more = values;
  // Refuses the very next request for a buffer. Writing two elements from index 1 needs room for
  // three, which a buffer of two lacks, so SetRange has to ask.
  host_.RefuseRequest(0);
  EXPECT_EQ(CodeOf([&] { values.SetRange(1, more); }), cErrCodeVu::OutOfMemory);
  host_.RefuseRequest(0);
  EXPECT_EQ(CodeOf([&] { TypedValuesGuard(values, Type::Int16, 1); }), cErrCodeVu::OutOfMemory);
  EXPECT_EQ(Elements<int32_t>(values), (Ints{1, 2}));

  host_.RefuseRequest(0);
  // Assignment does not throw when it is refused a buffer; it leaves the record empty.
  values = 2.5;
  EXPECT_EQ(values, TypedValues());
}

TEST_F(TypedValuesTest, NoShortageLosesABufferOrHalfAWrite) {
  test::SweepFaults(test::Request::Allocation, [](test::Fault& fault) {
    TypedValues values = Record<String>({u"a", u"b"});
    const TypedValues before = values, after = Record<String>({u"a", u"a", u"b"});
    // Both operands reach the comparison by reference, so values is compared after During has run.
    // A true result means that the write was cut short and the record must be as before; otherwise
    // it holds a, a, b.
    EXPECT_EQ(values, fault.During([&] { values.SetRange(1, before); }) ? before : after);
  });

  // A refill in place counts only the strings that it could assign.
  const TypedValues stale = Record<String>({u"x", u"y", u"z"});
  const std::vector<String> fresh = {u"the first new text", u"the second", u"the third"};
  test::SweepFaults(test::Request::Allocation, [&](test::Fault& fault) {
    TypedValuesBuffer strings(Type::String, 3, stale.GetData());
    fault.During([&] { strings.SetArray(Type::String, fresh.data(), 3); });
    const int32_t count = strings.GetCount();
    EXPECT_EQ(count < 3, fault.HasStruck());
    // If the second string cannot be assigned, the count is 1 and just the first new text shows;
    // no stale y or z may appear behind it.
    EXPECT_EQ(Elements<String>(strings), std::vector(fresh.begin(), fresh.begin() + count));
  });
}

TEST_F(TypedValuesTest, ADirectWriteHidesAndProtectsTheBuffer) {
  TypedValues values;
  {
    TypedValuesGuard guard(values, Type::Int32, 3);
    guard.GetData<int32_t>()[0] = 7;
    // While the guard is open an assignment is ignored and the record compares as empty, yet
    // GetInt32 still reads the 7 from the buffer being written.
    values = 1.5;
    EXPECT_EQ(values, TypedValues());
    EXPECT_EQ(values.GetInt32(), 7);
    EXPECT_FALSE(values.AllocateForWrite(Type::Int32, 1) || values.ReleaseOwnership());
    EXPECT_EQ(CodeOf([&] { values.Truncate(0); }), cErrCodeVu::InvalidState);
    guard.Commit(1);
    EXPECT_EQ(CodeOf([&] { guard.Commit(1); }), cErrCodeVu::NoData);
    EXPECT_EQ(CodeOf([&] { guard.GetData(); }), cErrCodeVu::InvalidState);
  }
  EXPECT_EQ(Elements<int32_t>(values), Ints{7});

  // The temporary guard ends without a Commit, which gives the buffer back to the host and leaves
  // the record usable.
  TypedValuesGuard(values, Type::String, 2);
  EXPECT_EQ(host_.GetOutstandingBuffers(), 0u);
  EXPECT_EQ((values = 1).GetCount(), 1);
}

TEST_F(TypedValuesTest, ABufferThatIsNotOwnedIsNotFreed) {
  TypedValues giver = Record<int32_t>({1});
  ASSERT_TRUE(giver.ReleaseOwnership());
  EXPECT_FALSE(giver.ReleaseOwnership());
  // The giver still points to the buffer but no longer frees it; the taker does. Without the
  // release both would.
  const TypedValues taker(Type::Int32, 1, const_cast<void*>(giver.GetData()), /*adopt=*/true);

  int32_t local = 5;
  EXPECT_TRUE(giver.AttachBuffer(Type::Int32, 1, &local));
  EXPECT_EQ(taker.GetInt32() + giver.GetInt32(), 6);
}

TEST_F(TypedValuesTest, RefusesWhatIsNotThere) {
  TypedValues strings = Record<String>({u"a"}), numbers = Record<double>({1}), target;
  const TypedValues empty, hollow(Type::Time, 1, nullptr, /*adopt=*/true);
  TypedValues huge;
  // The address just has to be non-null: SetRange must reject 1 + INT32_MAX elements before it
  // reads from there.
  huge.AttachBuffer(Type::Float64, INT32_MAX, &huge);
  const std::pair<std::function<void()>, cErrCodeVu> cases[] = {
      {[&] { empty.GetString(); }, cErrCodeVu::TypeMismatch},
      {[&] { strings.GetStringAt(1); }, cErrCodeVu::OutOfRange},
      {[&] { strings.GetStringAt(-1); }, cErrCodeVu::OutOfRange},
      {[&] { hollow.GetTimestamp(); }, cErrCodeVu::NoBuffer},
      {[&] { empty.GetDouble(); }, cErrCodeVu::OutOfRange},
      {[&] { numbers.GetDoubleAt(0xFFFFFFFF); }, cErrCodeVu::OutOfRange},
      {[&] { hollow.GetDouble(); }, cErrCodeVu::NoData},
      {[&] { strings.GetDouble(); }, cErrCodeVu::TypeMismatch},
      {[&] { numbers.GetRange(2, 0, target); }, cErrCodeVu::OutOfRange},
      {[&] { numbers.GetRange(0, 1, numbers); }, cErrCodeVu::InvalidState},
      {[&] { numbers.SetRange(2, empty); }, cErrCodeVu::OutOfRange},
      {[&] { numbers.SetRange(1, huge); }, cErrCodeVu::OutOfRange},
      {[&] { numbers.SetRange(1, strings); }, cErrCodeVu::TypeMismatch},
      {[&] { TypedValues::ElementAddress(empty, 0); }, cErrCodeVu::UnknownDataType},
      {[&] { CoTaskVector<ValueBlock>().PushBack(ValueBlock()); }, cErrCodeVu::NoData},
  };
  for (const auto& entry : cases) EXPECT_EQ(CodeOf(entry.first), entry.second) << &entry - cases;
}

TEST_F(TypedValuesTest, FloatingValuesSaturateAndIntegersKeepTheirLowBits) {
  // Fractions are cut towards zero, values beyond the target type stop at its limit, and NAN gives
  // 0. 0x1p63 is one more than INT64_MAX, so it has to stop too.
  const TypedValues values = Record<double>({-2.9, 1e30, -1e30, NAN, 0x1p63});
  EXPECT_EQ(values.GetInt32(), -2);
  EXPECT_EQ(values.GetUInt8(), 0);
  EXPECT_EQ(values.GetUInt64At(1), UINT64_MAX);
  EXPECT_EQ(values.GetInt16At(2), INT16_MIN);
  EXPECT_EQ(values.GetInt64At(3), 0);
  EXPECT_EQ(values.GetInt64At(4), INT64_MAX);
  EXPECT_EQ(Record<uint64_t>({uint64_t{1} << 63}).GetDouble(), 0x1p63);

  const int32_t raw[] = {0, 0x1FF};
  // An integer is not clamped: the low byte of 0x1FF is 0xFF, which is -1.
  EXPECT_EQ(TypedValues::ConvertToInt8(Type::Int32, 2, raw, 1), -1);
}

TEST_F(TypedValuesTest, RangesOverwriteAppendAndClip) {
  TypedValues values = Record<float>({}), part;
  // An empty record takes the type of what is written, so float becomes int32. The writes give 1 2
  // 3, then 4 2 3, then 4 2 5 6.
  values.SetRange(0, Record<int32_t>({1, 2, 3}));
  values.SetRange(0, Record<int32_t>({4}));
  values.SetRange(2, Record<int32_t>({5, 6}));
  values.GetRange(0, 0xFFFFFFFF, part);
  EXPECT_EQ(Elements<int32_t>(part), (Ints{4, 2, 5, 6}));
  values.GetRange(3, 2, part);
  EXPECT_EQ(Elements<int32_t>(part), Ints{6});
  // A start equal to the count is allowed and yields an empty record without a type; a start
  // beyond it is an error.
  values.GetRange(4, 2, part);
  EXPECT_EQ(part, TypedValues());
}

TEST_F(TypedValuesTest, Equality) {
  using Limits = std::numeric_limits<double>;
  // Adjacent normal doubles count as equal, so 1 matches 1 + 0x1p-52 but not the value after that.
  // Zeros of opposite sign differ, as do quiet and signaling NANs, and the smallest normal number
  // differs from its denormal neighbour.
  const std::tuple<double, double, bool> cases[] = {
      {NAN, -NAN, true},
      {NAN, Limits::signaling_NaN(), false},
      {0.0, -0.0, false},
      {INFINITY, INFINITY, true},
      {1, 1 + 0x1p-52, true},
      {1, 1 + 0x1p-51, false},
      {Limits::min(), Limits::min() - Limits::denorm_min(), false},
  };
  for (const auto& [a, b, equal] : cases) {
    EXPECT_EQ(Record<double>({0, a}) == Record<double>({0, b}), equal) << a << " " << b;
  }
  EXPECT_EQ(Record<float>({1}), Record<float>({1 + 0x1p-23f}));
  EXPECT_NE(Record<String>({u"a"}), Record<String>({u"A"}));
  EXPECT_NE(Record<int16_t>({}), Record<int32_t>({}));
}

TEST_F(TypedValuesTest, ABufferGoesBackToTheHostOnlyWhenItMust) {
  const int32_t numbers[] = {0, 1, 2, 3, 4, 5};
  TypedValuesBuffer buffer(Type::Int32, 5, numbers);
  const TypedValues two = Record<int32_t>({8, 9});

  // A request before IsAboutToRefuse would use up this refusal, so finding it still pending proves
  // that the capacity of 5 was reused. The places go from 0 1 2 3 4 to 3 4 2 3 4 and then 3 4 8 9
  // 4, which is why a final 4 reappears once five elements are committed.
  host_.RefuseRequest(0);
  buffer.SetArray(Type::Int32, numbers + 3, 2);
  buffer.SetRange(2, two);
  ASSERT_NE(buffer.AllocateForWrite(Type::Int32, 5), nullptr);
  buffer.CommitWrite(5);
  EXPECT_EQ(Elements<int32_t>(buffer), (Ints{3, 4, 8, 9, 4}));
  EXPECT_TRUE(host_.IsAboutToRefuse());
  host_.RefuseRequest(std::nullopt);

  buffer.SetRange(4, two);
  EXPECT_EQ(buffer.GetCapacity(), 6);
  EXPECT_EQ((buffer = 1.5).GetCapacity(), 1);
  two.GetRangeInto(0, 9, buffer);
  EXPECT_EQ(buffer.GetCapacity(), 2);

  TypedValues three = Record<int32_t>({1, 2, 3});
  buffer.SwapWith(three);
  EXPECT_EQ(buffer.GetCapacity(), 3);
  EXPECT_EQ(three, two);
  buffer.Clear();
  EXPECT_EQ(buffer.GetCapacity(), 0);

  const size_t outstanding = host_.GetOutstandingBuffers();
  for (const int32_t count : {0, -1}) {
    // Adopting passes on the duty to free, so a buffer that comes with no elements goes back at
    // once.
    const TypedValues adopted(Type::Int32, count, VuNew(Type::Int32, 1), /*adopt=*/true);
    EXPECT_EQ(adopted.GetData(), nullptr);
    EXPECT_EQ(host_.GetOutstandingBuffers(), outstanding);
  }
}

TEST_F(TypedValuesTest, Blocks) {
  EXPECT_EQ(ValueBlock(nullptr, INT32_MIN, 1).GetStartIndex(), 0);
  EXPECT_EQ(ValueBlock(nullptr, 3, Record<float>({1, 2})).GetCount(), 2u);

  NamedValueBlock unit(u"Unit", 1, 2, Type::String), other;
  EXPECT_EQ(NamedValueBlock(unit).Values().GetType(), Type::String);
  unit.Values() = u"V";
  other.Swap(unit);
  unit = other;
  EXPECT_EQ(Text(unit.GetName() + unit.Values().GetString()), u"UnitV");
}

}  // namespace
