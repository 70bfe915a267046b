#include "qo/kbl/Utf8.h"

#include "qo/kbl/CText.h"
#include "qo/kbl/Exception.h"

namespace qo::kbl {
namespace {

using exception::Location;

constexpr Location kBadTwoByteForm{"qo/kbl/Utf8ToWide", 52};
constexpr Location kBadThreeByteForm{"qo/kbl/Utf8ToWide", 61};
constexpr Location kLongForm{"qo/kbl/Utf8ToWide", 117};
constexpr Location kCutShort{"qo/kbl/Utf8ToWide", 139};

constexpr uint32_t kMaxSequenceLength = 3;

uint32_t EncodedLength(char16_t unit) { return unit < 0x80 ? 1 : unit < 0x800 ? 2 : 3; }

void Require(bool condition, Location location) {
  if (!condition) throw WithLocation(exception::InvalidSequence(), location);
}

// Reads no byte beyond `available`, nor beyond the first that is wrong.
char16_t Decode(const char* bytes, uint32_t available) {
  const auto lead = static_cast<unsigned char>(bytes[0]);
  if (lead < 0x80) return lead;
  Require(lead < 0xF0, kLongForm);
  Require(lead >= 0xC2, kBadTwoByteForm);
  const uint32_t length = lead < 0xE0 ? 2 : 3;
  Require(length <= available, kCutShort);

  const Location malformed = length == 2 ? kBadTwoByteForm : kBadThreeByteForm;
  auto unit = static_cast<char16_t>(lead & 0x7F >> length);
  for (uint32_t i = 1; i < length; ++i) {
    Require((bytes[i] & 0xC0) == 0x80, malformed);
    unit = static_cast<char16_t>(unit << 6 | (bytes[i] & 0x3F));
  }
  Require(EncodedLength(unit) == length, malformed);
  return unit;
}

template <typename Sink>
void DecodeAll(const char* bytes, uint32_t byteCount, Sink sink) {
  for (uint32_t i = 0; bytes && i < byteCount;) {
    const char16_t unit = Decode(bytes + i, byteCount - i);
    sink(unit);
    i += EncodedLength(unit);
  }
}

}  // namespace

std::string WideToUtf8(const char16_t* first, const char16_t* last) {
  constexpr uint32_t kLeadBits[] = {0x00, 0xC0, 0xE0};
  std::string bytes;
  bytes.reserve(Utf8Length(first, last));
  for (const uint32_t unit : ViewOf(first, last)) {
    uint32_t following = EncodedLength(static_cast<char16_t>(unit)) - 1;
    bytes += static_cast<char>(kLeadBits[following] | unit >> 6 * following);
    while (following-- > 0) bytes += static_cast<char>(0x80 | (unit >> 6 * following & 0x3F));
  }
  return bytes;
}

std::string WideToUtf8(const char16_t* text) {
  return WideToUtf8(text, text + ViewOf(text).size());
}

uint64_t Utf8Length(const char16_t* first, const char16_t* last, uint64_t maxBytes) noexcept {
  uint64_t total = 0;
  for (const char16_t unit : ViewOf(first, last)) {
    if (EncodedLength(unit) > maxBytes - total) break;
    total += EncodedLength(unit);
  }
  return total;
}

uint64_t Utf8Length(const char16_t* text) noexcept {
  return Utf8Length(text, text + ViewOf(text).size());
}

std::u16string Utf8ToWide(const char* bytes, uint32_t byteCount) {
  std::u16string text;
  text.reserve(Utf8ToWideLength(bytes, byteCount));
  DecodeAll(bytes, byteCount, [&](char16_t unit) { text += unit; });
  return text;
}

uint32_t Utf8ToWideLength(const char* bytes, uint32_t byteCount) {
  uint32_t length = 0;
  DecodeAll(bytes, byteCount, [&](char16_t) { ++length; });
  return length;
}

int32_t DecodeUtf8Char(char16_t& out, const char* bytes, bool lengthOnly) {
  const char16_t unit = Decode(bytes, kMaxSequenceLength);
  out = lengthOnly ? u'\0' : unit;
  return static_cast<int32_t>(EncodedLength(unit));
}

}  // namespace qo::kbl
