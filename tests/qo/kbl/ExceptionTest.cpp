#include <gtest/gtest.h>

#include <functional>

#include "qo/kbl/MessageException.h"
#include "qo/kbl/NumericCast.h"
#include "qo/kbl/SafeInteger.h"
#include "qo/kbl/osdep/OSException.h"
#include "support/Checks.h"

namespace qo::kbl {
namespace {

TEST(CheckedIntegerTest, ReachesTheLimits) {
  EXPECT_EQ(SafeInteger<>(0xFFFFFFFE) + 1, 0xFFFFFFFF);
  EXPECT_EQ(SafeInteger<>(0xFFFF) * 0x10001, 0xFFFFFFFF);
  EXPECT_EQ(SafeInteger<>(7) * 0, 0u);
  EXPECT_EQ(SafeInteger<>(0x7FFFFFFF).Double(), 0xFFFFFFFE);
  EXPECT_EQ(SafeInteger<uint64_t>(0xFFFFFFFF) + 1, 0x100000000u);
  EXPECT_EQ(NumericCast<int32_t>(int64_t{INT32_MIN}), INT32_MIN);
}

TEST(CheckedIntegerTest, ThrowsBeyondThemAndKeepsTheValue) {
  SafeInteger<> value = 0x80000000;
  const std::tuple<std::function<void()>, const char*, uint32_t> cases[] = {
      {[&] { value += 0x80000000; }, "qo/kbl/SafeInteger", 122},
      {[&] { value *= 2; }, "qo/kbl/SafeInteger", 160},
      {[&] { value.Double(); }, "qo/kbl/SafeInteger", 191},
      {[] { NumericCast<uint32_t>(uint64_t{1} << 32); }, "qo/kbl/NumericCast", 67},
      {[] { NumericCast<int32_t>(int64_t{1} << 31); }, "qo/kbl/NumericCast", 67},
  };
  for (const auto& [action, file, line] : cases) {
    const auto error = test::Thrown<exception::OutOfRange>(action);
    EXPECT_STREQ(error.GetFile(), file);
    EXPECT_EQ(error.GetLine(), line);
    EXPECT_EQ(value, 0x80000000);
  }
}

TEST(ExceptionTest, ACopyOutlivesItsOriginal) {
  const auto copy = *std::make_unique<exception::BoundExceeded2>("by far");
  EXPECT_STREQ(copy.what(), "A request was made that would exceed the bounds: by far");
  EXPECT_EQ(copy.GetErrorCode(), 0x8ABC7007);
}

TEST(ExceptionTest, WinErrorHasTheSystemsTextAndTheLibrarysCode) {
  const osdep::WinError notFound(2);
  const std::string_view text = notFound.what();
  EXPECT_NE(text, "Unknown error");
  EXPECT_TRUE(std::isalpha(text.back())) << text;
  EXPECT_EQ(notFound.GetSystemErrorCode(), 2u);
  EXPECT_STREQ(osdep::WinError(0x2FFFFFFF).what(), "Unknown error");

  for (const auto& [system, own] :
       {std::pair{2u, 7u}, {5u, 0x80070005u}, {23u, 0xFFFFFE04u}, {1234u, 42u}}) {
    EXPECT_EQ(osdep::WinError(system).GetErrorCode(), own);
  }
}

}  // namespace
}  // namespace qo::kbl
