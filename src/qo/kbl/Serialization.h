#pragma once

#include <cstdint>

#include "qo/kbl/StringBase.h"

// Writes values into a caller's buffer and reads them back: little-endian, without padding.
//
// `cursor` is the next byte and `end` lies one past the last. Writing beyond the end throws
// exception::BufferOverflow; reading beyond it, or a malformed record, throws
// exception::DeserializationError. After any failure the cursor and the target are as before.
namespace qo::kbl {

// Both return `size` if that many bytes are left.
uint32_t CheckSerializeSpace(uint32_t size, const uint8_t* cursor, const uint8_t* end);
uint32_t CheckDeserializeSpace(uint32_t size, const uint8_t* cursor, const uint8_t* end);

void SerializeBytes(const void* source, uint32_t size, uint8_t*& cursor, const uint8_t* end);
void DeserializeBytes(void* destination, uint32_t size, const uint8_t*& cursor, const uint8_t* end);

void Serialize(uint8_t value, uint8_t*& cursor, const uint8_t* end);
void Serialize(int8_t value, uint8_t*& cursor, const uint8_t* end);
void Serialize(uint32_t value, uint8_t*& cursor, const uint8_t* end);
void Serialize(int32_t value, uint8_t*& cursor, const uint8_t* end);
void Deserialize(uint32_t& value, const uint8_t*& cursor, const uint8_t* end);
void Deserialize(int32_t& value, const uint8_t*& cursor, const uint8_t* end);

// A string is a 32-bit count and that many bytes: UTF-8 for a wide string, the text and its NUL for
// a narrow one.
template <typename Flavour>
uint32_t GetSerializedSize(const StringBase<Flavour>& text) noexcept;
template <typename Flavour>
void Serialize(const StringBase<Flavour>& text, uint8_t*& cursor, const uint8_t* end);
template <typename Flavour>
void Deserialize(StringBase<Flavour>& text, const uint8_t*& cursor, const uint8_t* end);

}  // namespace qo::kbl
