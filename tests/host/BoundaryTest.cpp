#include <gtest/gtest.h>

#include <array>
#include <bit>

#include "host/HostAccess.h"
#include "host/HostFixture.h"
#include "host/ToIntMsgVu.h"
#include "host/interfaces/PluginInterfaces.h"
#include "support/Checks.h"

namespace Holdrix {
namespace {

using test::Text;

// In the C++ ABI of both targets, a pointer to a virtual function is 1 + its offset in the table.
template <typename Operation>
size_t SlotOf(Operation operation) {
  return (std::bit_cast<std::array<size_t, 2>>(operation)[0] - 1) / sizeof(void*);
}

TEST(BoundaryTest, OperationsSitInTheirSlots) {
  using plugin::IInterface;
  const std::pair<size_t, size_t> cases[] = {
      {SlotOf(&IComponent::Release), 2},
      {SlotOf(&IHostVu::AllocateTyped), 4},
      {SlotOf(&IModelVu::GetEntity), 5},
      {SlotOf(&IModelVu::DeclareNamespace), 15},
      {SlotOf(&IModelVu::GetSubModel), 25},
      {SlotOf(&ISubModelVu::GetNamespace), 27},
      {SlotOf(&IPropertiesVu::GetProperty), 3},
      {SlotOf(&IEntityVu::GetAttributeByBaseName), 7},
      {SlotOf(&IAttributeVu::GetDataType), 5},
      {SlotOf(&IAttributeVu::GetEntity), 15},
      {SlotOf(&IAttributeVu::IsBulk), 19},
      {SlotOf(&IValueSourceVu::NextValue), 4},
      {SlotOf(&IValueSourceVu::GetCustomProperties), 17},
      {SlotOf(&IValueSinkVu::SetValues), 7},
      {SlotOf(&IPluginInstanceVu::IsSame), 10},
      {SlotOf(&IInterface::Commit), 8},
      {SlotOf(&IInterface::GetValue), 17},
      {SlotOf(&IInterface::GetCustomProperties), 24},
      {SlotOf(&IInterface::GetInstanceByKey), 30},
      {SlotOf(&plugin::IInfo::GetLocation), 5},
  };
  for (const auto& entry : cases) EXPECT_EQ(entry.first, entry.second) << &entry - cases;
}

TEST(BoundaryTest, TheHolderKeepsOneReferenceToTheFirstHost) {
  samplehost::Host& host = samplehost::Host::Instance();
  const uint32_t references = host.GetReferenceCount();
  {
    HostInterfaceHolder holder;
    holder.Attach(nullptr);
    EXPECT_EQ(test::CodeOf([&] { holder.Get(); }), cErrCodeVu::NoHost);
    for (IHostVu* offered : std::array<IHostVu*, 3>{&host, &host, nullptr}) holder.Attach(offered);
    EXPECT_EQ(holder.Get(), &host);
    EXPECT_EQ(host.GetReferenceCount(), references + 1);
  }
  EXPECT_EQ(host.GetReferenceCount(), references);
  EXPECT_EQ(InitMemoryMethods(nullptr), cErrCodeVu::NoMemoryMethods);
}

TEST(ErrorRecordTest, TheHeadNamesTheStemOfTheSourceFile) {
  const std::pair<const char*, std::u16string> cases[] = {
      {"d:\\src\\a.b\\main.src", u"main"},
      {"dir.old/file", u"file"},
      {"a.b.c", u"a.b"},
      {"name.", u"name"},
      {"dir\\", u""},
      {nullptr, u""},
  };
  ToIntMsgVu record(cErrCodeVu::NoData, u"old text");
  for (const auto& [path, stem] : cases) {
    record.Init(path, 0xFFFFFFFF, cErrCodeVu::OutOfMemory);
    EXPECT_EQ(Text(record.GetText()), stem + u"(-1): ERROR(81): ");
    EXPECT_TRUE(record == cErrCodeVu::OutOfMemory);
  }
}

TEST(ErrorRecordTest, AppendsTextsAndNumbers) {
  ToIntMsgVu record;
  record << "\x80" << static_cast<const char*>(nullptr) << int8_t{-5} << u" " << UINT64_MAX << u" "
         << 0.1f;
  record = cErrCodeVu::ReadOnly;
  EXPECT_EQ(Text(record.GetText()), u"\u20AC-5 18446744073709551615 0.1");
  record.Clear();
  EXPECT_TRUE(record.GetText().IsEmpty() && cErrCodeVu::ReadOnly != record);
}

}  // namespace
}  // namespace Holdrix
