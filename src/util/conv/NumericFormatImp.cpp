/*
 * Turns text into numbers by two routes that end in the same scanners. The forms with a `count` go
 * through InPlainNotation, which hands over the text as it is or, if the settings require it, a
 * copy that Translate has rewritten with '.' and 'e'. The forms with an `end` cut out one word
 * with TakeWord and ignore the settings. Each setter must call NoteSettings, since the conversions
 * look only at the flag it computes to choose between text and copy.
 */
#include "util/conv/NumericFormatImp.h"

#include <algorithm>
#include <limits>
#include <type_traits>

#include "common/ParseInteger.h"
#include "platform/LetterCase.h"
#include "util/conv/DecimalScanner.h"

namespace qo::util::conv {
namespace {

constexpr bool EndsWord(char16_t ch) noexcept {
  return ch == u'\0' || ch == u' ' || ch == u'\t' || ch == u'\n' || ch == u'\r';
}

std::u16string_view TakeWord(const char16_t* text, const char16_t*& end) noexcept {
  // The length is tested before the character, so nothing past the limit is read. Leading blanks
  // are not skipped: a text that starts with one gives an empty word, and `end` stays at `text`.
  size_t length = 0;
  while (length < NumericFormatImp::kMaxLength && !EndsWord(text[length])) ++length;
  end = text + length;
  return {text, length};
}

template <typename Number>
Number Read(std::u16string_view text, char16_t point = u'.') noexcept {
  if constexpr (std::is_floating_point_v<Number>) {
    return ScanDouble(text, point);
  } else {
    return ParseInteger<Number>(text).value;
  }
}

}  // namespace

INumericFormat* CreateNumericFormat() { return new NumericFormatImp; }

void NumericFormatImp::SetDecimalPoint(char16_t ch) {
  decimalPoint_ = ch;
  NoteSettings();
}

void NumericFormatImp::SetThousandsSeparator(char16_t ch) {
  thousandsSeparator_ = ch;
  NoteSettings();
}

void NumericFormatImp::SetExponentDelimiter(char16_t ch) {
  exponentUpper_ = platform::ToUpper(ch);
  exponentLower_ = platform::ToLower(ch);
  NoteSettings();
}

void NumericFormatImp::NoteSettings() noexcept {
  // A ',' needs no copy because the scanner accepts it as `point` beside '.'. Another character
  // could already mean something there: a digit, for example, would be consumed as part of the
  // whole number.
  needsTranslation_ = thousandsSeparator_ || (decimalPoint_ != u'.' && decimalPoint_ != u',') ||
                      exponentUpper_ != u'E' || exponentLower_ != u'e';
}

std::u16string_view NumericFormatImp::Translate(std::u16string_view text,
                                                Buffer& buffer) const noexcept {
  size_t length = 0;
  for (const char16_t ch : text) {
    if (ch == u'\0' || length == buffer.size()) break;
    // Skipped before it is stored, so separators use up no room in the buffer. With '.' as
    // separator and ',' as decimal point, "1.234,5" becomes "1234.5".
    if (ch == thousandsSeparator_) continue;
    const bool isExponent = ch == exponentUpper_ || ch == exponentLower_;
    buffer[length++] = ch == decimalPoint_ ? u'.' : isExponent ? u'e' : ch;
  }
  return {buffer.data(), length};
}

template <typename Read>
auto NumericFormatImp::InPlainNotation(const char16_t* text, int32_t count,
                                       Read read) const noexcept {
  const auto length = static_cast<size_t>(std::max(count, 0));
  // No need to look for a NUL: like any other stray character, it ends the number.
  if (!needsTranslation_) return read({text, std::min(length, kMaxLength)}, decimalPoint_);
  // The buffer lives only until this call returns, so `read` must return a value and not a view of
  // the text.
  Buffer buffer;
  return read(Translate({text, length}, buffer), u'.');
}

template <typename Number>
Number NumericFormatImp::Convert(const char16_t* text, int32_t count) const noexcept {
  return InPlainNotation(text, count, [](std::u16string_view plain, char16_t point) {
    return Read<Number>(plain, point);
  });
}

bool NumericFormatImp::HoldsNumber(const char16_t* text, int32_t count) const {
  // Takes the same path as Convert, so both see the same characters and the same decimal point.
  return InPlainNotation(text, count, StartsWithNumber);
}

double NumericFormatImp::ToDouble(const char16_t* text, int32_t count) const {
  return Convert<double>(text, count);
}

double NumericFormatImp::ToDouble(const char16_t* text, const char16_t*& end) const {
  using Limits = std::numeric_limits<double>;
  const std::u16string_view word = TakeWord(text, end);
  // The whole word must match, in this case: "nan" and "+INF" go to the scanner, which finds no
  // digit and gives 0.
  if (word == u"NaN") return Limits::quiet_NaN();
  if (word == u"INF") return Limits::infinity();
  if (word == u"-INF") return -Limits::infinity();
  return Read<double>(word);
}

int32_t NumericFormatImp::ToInt32(const char16_t* text, int32_t count) const {
  return Convert<int32_t>(text, count);
}

int32_t NumericFormatImp::ToInt32(const char16_t* text, const char16_t*& end) const {
  return Read<int32_t>(TakeWord(text, end));
}

int64_t NumericFormatImp::ToInt64(const char16_t* text, int32_t count) const {
  return Convert<int64_t>(text, count);
}

int64_t NumericFormatImp::ToInt64(const char16_t* text, const char16_t*& end) const {
  return Read<int64_t>(TakeWord(text, end));
}

uint32_t NumericFormatImp::ToUInt32(const char16_t* text, const char16_t*& end) const {
  // Goes through 64 signed bits so that the value wraps instead of saturating: "-1" gives
  // 4294967295 and "4294967296" gives 0.
  return static_cast<uint32_t>(ToInt64(text, end));
}

uint64_t NumericFormatImp::ToUInt64(const char16_t* text, const char16_t*& end) const {
  return Read<uint64_t>(TakeWord(text, end));
}

}  // namespace qo::util::conv
