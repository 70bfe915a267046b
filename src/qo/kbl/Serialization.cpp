#include "qo/kbl/Serialization.h"

#include <algorithm>
#include <bit>
#include <string>

#include "qo/kbl/Exception.h"
#include "qo/kbl/Utf8.h"

namespace qo::kbl {
namespace {

static_assert(std::endian::native == std::endian::little, "integers are copied as they are");

constexpr exception::Location kNoTerminator{"qo/kbl/StringBase", 1454};

constexpr uint32_t kCountSize = sizeof(uint32_t);
constexpr uint32_t kMaxCount = UINT32_MAX - kCountSize;  // so that a record's size fits 32 bits

template <typename Flavour>
constexpr bool kIsWide = std::is_same_v<Flavour, WideFlavour>;

}  // namespace

uint32_t CheckSerializeSpace(uint32_t size, const uint8_t* cursor, const uint8_t* end) {
  if (end - cursor < int64_t{size}) throw exception::BufferOverflow();
  return size;
}

uint32_t CheckDeserializeSpace(uint32_t size, const uint8_t* cursor, const uint8_t* end) {
  if (end - cursor < int64_t{size}) throw exception::DeserializationError();
  return size;
}

void SerializeBytes(const void* source, uint32_t size, uint8_t*& cursor, const uint8_t* end) {
  CheckSerializeSpace(size, cursor, end);
  cursor = std::copy_n(static_cast<const uint8_t*>(source), size, cursor);
}

void DeserializeBytes(void* destination, uint32_t size, const uint8_t*& cursor,
                      const uint8_t* end) {
  CheckDeserializeSpace(size, cursor, end);
  std::copy_n(cursor, size, static_cast<uint8_t*>(destination));
  cursor += size;
}

void Serialize(uint8_t value, uint8_t*& cursor, const uint8_t* end) {
  SerializeBytes(&value, sizeof value, cursor, end);
}

void Serialize(int8_t value, uint8_t*& cursor, const uint8_t* end) {
  SerializeBytes(&value, sizeof value, cursor, end);
}

void Serialize(uint32_t value, uint8_t*& cursor, const uint8_t* end) {
  SerializeBytes(&value, sizeof value, cursor, end);
}

void Serialize(int32_t value, uint8_t*& cursor, const uint8_t* end) {
  SerializeBytes(&value, sizeof value, cursor, end);
}

void Deserialize(uint32_t& value, const uint8_t*& cursor, const uint8_t* end) {
  DeserializeBytes(&value, sizeof value, cursor, end);
}

void Deserialize(int32_t& value, const uint8_t*& cursor, const uint8_t* end) {
  DeserializeBytes(&value, sizeof value, cursor, end);
}

template <typename Flavour>
uint32_t GetSerializedSize(const StringBase<Flavour>& text) noexcept {
  if constexpr (kIsWide<Flavour>) {
    return kCountSize + static_cast<uint32_t>(Utf8Length(text.Begin(), text.End(), kMaxCount));
  } else {
    return kCountSize + std::min(text.Length(), kMaxCount - 1) + 1;
  }
}

template <typename Flavour>
void Serialize(const StringBase<Flavour>& text, uint8_t*& cursor, const uint8_t* end) {
  const uint32_t count = CheckSerializeSpace(GetSerializedSize(text), cursor, end) - kCountSize;
  if constexpr (kIsWide<Flavour>) {
    const std::string utf8 = WideToUtf8(text.Begin(), text.End());
    Serialize(count, cursor, end);
    SerializeBytes(utf8.data(), count, cursor, end);
  } else {
    Serialize(count, cursor, end);
    SerializeBytes(text.CStr(), count - 1, cursor, end);
    Serialize(uint8_t{0}, cursor, end);
  }
}

template <typename Flavour>
void Deserialize(StringBase<Flavour>& text, const uint8_t*& cursor, const uint8_t* end) {
  const uint8_t* body = cursor;
  uint32_t count = 0;
  Deserialize(count, body, end);
  CheckDeserializeSpace(count, body, end);

  const auto* bytes = reinterpret_cast<const char*>(body);
  if constexpr (kIsWide<Flavour>) {
    text = Utf8ToWide(bytes, count);
  } else {
    if (count == 0 || bytes[count - 1] != '\0') {
      throw WithLocation(exception::DeserializationError(), kNoTerminator);
    }
    text = std::string_view(bytes, count - 1);
  }
  cursor = body + count;
}

template uint32_t GetSerializedSize(const String&) noexcept;
template uint32_t GetSerializedSize(const LocalString&) noexcept;
template uint32_t GetSerializedSize(const AsciiString&) noexcept;
template void Serialize(const String&, uint8_t*&, const uint8_t*);
template void Serialize(const LocalString&, uint8_t*&, const uint8_t*);
template void Serialize(const AsciiString&, uint8_t*&, const uint8_t*);
template void Deserialize(String&, const uint8_t*&, const uint8_t*);
template void Deserialize(LocalString&, const uint8_t*&, const uint8_t*);
template void Deserialize(AsciiString&, const uint8_t*&, const uint8_t*);

}  // namespace qo::kbl
