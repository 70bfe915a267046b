/*
 * Converts text between UTF-16 and bytes of a code page. Narrow and Widen pick a way by code page:
 * the single-byte pages map unit by unit through ConvertUnits, while the Japanese page goes
 * through iconv. Both ways report the length of the result, and a capacity of zero asks for that
 * length alone, so a caller can measure first and convert in a second call. A character that
 * cannot be converted becomes a question mark and is not an error; a buffer that is too small is.
 */
#include "platform/CodePage.h"

#include <iconv.h>

#include <algorithm>
#include <bit>
#include <cerrno>

namespace platform {
namespace {

// Being ASCII, it has the same value as a byte and as a UTF-16 unit, so one constant serves both
// directions.
constexpr char kReplacement = '?';

// Code page 1252 is Latin-1 but for these, the characters of the bytes 0x80 to 0x9F.
constexpr std::u16string_view k1252Extras =
    u"\x20AC\x0081\x201A\x0192\x201E\x2026\x2020\x2021\x02C6\x2030\x0160\x2039\x0152\x008D\x017D"
    u"\x008F\x0090\x2018\x2019\x201C\x201D\x2022\x2013\x2014\x02DC\x2122\x0161\x203A\x0153\x009D"
    u"\x017E\x0178";

// A character's place in the table gives its byte: U+2122 stands at index 25, so it becomes 0x80 +
// 25 = 0x99.
char NarrowTo1252(char16_t ch) {
  if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) return static_cast<char>(ch);
  const size_t index = k1252Extras.find(ch);
  return index == k1252Extras.npos ? kReplacement : static_cast<char>(0x80 + index);
}

char16_t WidenFrom1252(char byte) {
  // A plain char may be signed; without this cast the bytes from 0x80 up would turn into negative
  // numbers and miss the table.
  const auto value = static_cast<unsigned char>(byte);
  return value >= 0x80 && value < 0xA0 ? k1252Extras[value - 0x80u] : value;
}

template <typename To, typename From>
To KeepAscii(From unit) {
  // A signed char from 0x80 up widens to a huge number and an unsigned one to 0x80 or more, so the
  // test holds either way.
  return static_cast<To>(static_cast<char32_t>(unit) < 0x80 ? unit : From{kReplacement});
}

template <typename From, typename To, typename Map>
Conversion ConvertUnits(std::basic_string_view<From> text, To* out, int32_t capacity, Map map) {
  const auto length = static_cast<int32_t>(text.size());
  if (capacity > 0) {
    if (capacity < length) return {Error::InvalidParameter, 0};
    std::transform(text.begin(), text.end(), out, map);
  }
  return {Error::None, length};
}

// The tables of the double-byte code page are the system's.
constexpr const char* kIconvJapanese = "CP932";
// Naming the byte order keeps iconv from writing a byte order mark or looking for one.
constexpr const char* kIconvUtf16 =
    std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";

template <typename From, typename To>
Conversion ConvertWithIconv(const char* from, const char* to, std::basic_string_view<From> text,
                            To* out, int32_t capacity) {
  const iconv_t converter = iconv_open(to, from);
  if (converter == reinterpret_cast<iconv_t>(-1)) return {LastError(), 0};

  char* in = const_cast<char*>(reinterpret_cast<const char*>(text.data()));
  size_t inLeft = text.size() * sizeof(From);
  int64_t length = 0;
  // Each round converts at most one piece. A full piece (E2BIG) is no failure: the next round goes
  // on from where `in` stopped.
  while (inLeft > 0) {
    To piece[256];
    char* next = reinterpret_cast<char*>(piece);
    size_t room = sizeof piece - sizeof(To);  // keeps a place for a replacement
    const bool stuck =
        iconv(converter, &in, &inLeft, &next, &room) == static_cast<size_t>(-1) && errno != E2BIG;
    To* end = reinterpret_cast<To*>(next);
    // Input that is malformed, cut short or absent from the target is skipped by one unit, so each
    // round makes progress and the loop ends.
    if (stuck) {
      *end++ = kReplacement;
      in += sizeof(From);
      inLeft -= sizeof(From);
    }
    // A piece is copied whole or not at all, but its length always counts. Once the sum exceeds
    // the capacity no later piece fits either, and the call ends in an error with only the earlier
    // pieces written.
    if (length + (end - piece) <= capacity) std::copy(piece, end, out + length);
    length += end - piece;
  }
  iconv_close(converter);

  if (length > (capacity > 0 ? capacity : INT32_MAX)) return {Error::InvalidParameter, 0};
  return {Error::None, static_cast<int32_t>(length)};
}

}  // namespace

Conversion Narrow(CodePage codePage, std::u16string_view text, char* out,
                  int32_t capacity) noexcept {
  switch (codePage) {
    case CodePage::SystemAnsi:
    case CodePage::Windows1252:
      return ConvertUnits(text, out, capacity, [](char16_t ch) { return NarrowTo1252(ch); });
    case CodePage::UsAscii: return ConvertUnits(text, out, capacity, KeepAscii<char, char16_t>);
    case CodePage::Japanese:
      return ConvertWithIconv(kIconvUtf16, kIconvJapanese, text, out, capacity);
  }
  return {Error::InvalidParameter, 0};
}

Conversion Widen(CodePage codePage, std::string_view text, char16_t* out,
                 int32_t capacity) noexcept {
  switch (codePage) {
    case CodePage::SystemAnsi:
    case CodePage::Windows1252: return ConvertUnits(text, out, capacity, WidenFrom1252);
    case CodePage::UsAscii: return ConvertUnits(text, out, capacity, KeepAscii<char16_t, char>);
    case CodePage::Japanese:
      return ConvertWithIconv(kIconvJapanese, kIconvUtf16, text, out, capacity);
  }
  return {Error::InvalidParameter, 0};
}

// The bytes 0xA0 to 0xDF between the two ranges stand alone: 0x82 begins a pair, 0xB1 does not.
bool IsLeadByte(CodePage codePage, char byte) noexcept {
  const auto value = static_cast<unsigned char>(byte);
  return codePage == CodePage::Japanese &&
         ((value >= 0x81 && value <= 0x9F) || (value >= 0xE0 && value <= 0xFC));
}

}  // namespace platform
