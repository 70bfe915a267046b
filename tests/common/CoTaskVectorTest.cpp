#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "common/CoTaskVector.h"
#include "support/Checks.h"
#include "support/Fault.h"

namespace {

using qo::kbl::String;
using Strings = CoTaskVector<String>;

std::u16string Joined(const Strings& strings) {
  std::u16string joined;
  for (const String& text : strings) joined += text.View();
  return joined;
}

TEST(CoTaskVectorTest, CapacitiesAreExact) {
  CoTaskVector<uint32_t> numbers;
  EXPECT_EQ(CoTaskVector(numbers).Begin(), nullptr);

  std::vector<uint32_t> capacities;
  for (uint32_t i = 0; i < 5; ++i) {
    *std::back_inserter(numbers) = i;
    capacities.push_back(numbers.Capacity());
  }
  EXPECT_EQ(capacities, (std::vector<uint32_t>{1, 3, 3, 7, 7}));
  EXPECT_EQ(CoTaskVector(numbers).Capacity(), 5u);

  numbers.Reserve(2);
  EXPECT_EQ(numbers.Capacity(), 7u);
  numbers.Resize(6, 9);
  EXPECT_EQ(numbers.Capacity(), 6u);
  EXPECT_EQ(std::vector(numbers.Begin(), numbers.End()), (std::vector<uint32_t>{0, 1, 2, 3, 4, 9}));
  numbers.Clear();
  EXPECT_EQ(numbers.Capacity(), 6u);
  EXPECT_THROW(numbers.Reserve(0x40000000), qo::kbl::exception::OutOfRange);
}

TEST(CoTaskVectorTest, ErasesAndTakesItsOwnElements) {
  Strings strings{u"a", u"b", u"c"};
  strings.PushBack(strings.At(0));
  EXPECT_EQ(test::Text(*strings.Erase(strings.Begin() + 1)), u"c");
  strings.Erase(strings.Begin(), strings.Begin());
  strings.Resize(5, strings.At(1));
  EXPECT_EQ(Joined(strings), u"acacc");
}

TEST(CoTaskVectorTest, AMemoryShortageLeavesTheElements) {
  const uint64_t faults = test::SweepFaults(test::Request::Allocation, [](test::Fault& fault) {
    Strings strings{u"a", u"b"};
    const bool failed = !!fault.During([&] { strings.PushBack(strings.At(0)); });
    EXPECT_EQ(Joined(strings), failed ? u"ab" : u"aba");
  });
  EXPECT_EQ(faults, 4u);  // the storage and three strings
}

}  // namespace
