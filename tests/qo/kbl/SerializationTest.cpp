#include <gtest/gtest.h>

#include <vector>

#include "qo/kbl/Exception.h"
#include "qo/kbl/Serialization.h"
#include "support/Checks.h"

namespace qo::kbl {
namespace {

using Bytes = std::vector<uint8_t>;

template <typename Text>
void ExpectRecord(const Text& text, const Bytes& record) {
  ASSERT_EQ(GetSerializedSize(text), record.size());
  Bytes buffer(record.size(), 0xEE);
  uint8_t* const end = buffer.data() + buffer.size();

  uint8_t* out = buffer.data();
  EXPECT_THROW(Serialize(text, out, end - 1), exception::BufferOverflow);
  EXPECT_EQ(buffer, Bytes(record.size(), 0xEE));
  Serialize(text, out, end);
  EXPECT_EQ(buffer, record);
  EXPECT_EQ(out, end);

  Text read(7, 'x');
  const uint8_t* in = buffer.data();
  EXPECT_THROW(Deserialize(read, in, end - 1), exception::DeserializationError);
  EXPECT_EQ(read.Length(), 7u);
  Deserialize(read, in, end);
  EXPECT_EQ(test::Text(read), test::Text(text));
  EXPECT_EQ(in, end);
}

TEST(SerializationTest, StringsNeedExactlyTheirRecord) {
  ExpectRecord(String(), {0, 0, 0, 0});
  ExpectRecord(String(u"a\u00E9"), {3, 0, 0, 0, 0x61, 0xC3, 0xA9});
  ExpectRecord(AsciiString("ab"), {3, 0, 0, 0, 0x61, 0x62, 0});
  ExpectRecord(LocalString("\0b", 2), {3, 0, 0, 0, 0, 0x62, 0});
}

TEST(SerializationTest, ANarrowRecordMustEndInANul) {
  for (const Bytes& record : {Bytes{0, 0, 0, 0}, Bytes{1, 0, 0, 0, 0x61}}) {
    LocalString text;
    const uint8_t* cursor = record.data();
    const auto error = test::Thrown<exception::DeserializationError>(
        [&] { Deserialize(text, cursor, cursor + record.size()); });
    EXPECT_EQ(error.GetLine(), 1454u);
    EXPECT_EQ(cursor, record.data());
  }
}

TEST(SerializationTest, IntegersAreLittleEndianAndUnpadded) {
  Bytes buffer(5);
  uint8_t* const end = buffer.data() + buffer.size();
  uint8_t* out = buffer.data();
  Serialize(uint8_t{7}, out, end);
  Serialize(int32_t{-2}, out, end);
  EXPECT_THROW(Serialize(uint8_t{7}, out, end), exception::BufferOverflow);
  EXPECT_EQ(buffer, (Bytes{7, 0xFE, 0xFF, 0xFF, 0xFF}));

  int32_t value = 0;
  const uint8_t* in = buffer.data() + 1;
  Deserialize(value, in, end);
  EXPECT_EQ(value, -2);
}

}  // namespace
}  // namespace qo::kbl
