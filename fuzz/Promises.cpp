#include "fuzz/Promises.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

namespace fuzz {
namespace {

using Text = std::u16string_view;

constexpr Text kLineEnds = u"\r\n";
constexpr uint32_t kLinesToGuessFrom = 4;

bool IsAscii(char16_t ch) { return ch < 0x80; }
bool Contains(Text text, auto part) { return text.find(part) != text.npos; }
bool ContainsAny(Text text, Text set) { return text.find_first_of(set) != text.npos; }

std::u16string FromUtf16(std::string_view bytes) {
  std::u16string text(bytes.size() / sizeof(char16_t), u'\0');
  std::memcpy(text.data(), bytes.data(), text.size() * sizeof(char16_t));
  return text;
}

// Right as far as ASCII goes.
std::u16string Decoded(const Input& input, std::string_view file) {
  const bool isDetected = !input.Has(u"startrow") && file.starts_with("\xFF\xFE");
  if (isDetected || input.Get(u"encoding") == u"utf16") return FromUtf16(file);
  return {file.begin(), file.end()};
}

// A quote is left open only if it is the last of its line and may begin a field.
bool MayLeaveQuoteOpen(const Input& input, Text text, char16_t quote) {
  if (!IsAscii(quote)) return true;
  const std::u16string beforeField =
      u"\r\n\t,; " + input.Get(u"delimiter") + input.Get(u"trimcharacters");
  const std::u16string stops = std::u16string(kLineEnds) + quote;
  for (size_t at = text.find(quote); at != text.npos; at = text.find(quote, at + 1)) {
    const size_t next = text.find_first_of(stops, at + 1);
    if (next != text.npos && text[next] == quote) continue;
    if (at == 0 || !IsAscii(text[at - 1]) || Contains(beforeField, text[at - 1])) return true;
  }
  return false;
}

// Whether the dialect leaves the characters of numbers and times their usual meaning.
bool CanSpellNumbers(const Input& input) {
  const std::u16string point = input.Get(u"decimalpoint").substr(0, 1);
  const std::u16string exponent = input.Get(u"exponentdelimiter").substr(0, 1);
  const std::u16string trimmed = input.Get(u"trimcharacters");
  return std::ranges::all_of(point, IsAscii) && !ContainsAny(point, u"eE" + trimmed) &&
         !ContainsAny(point + exponent + trimmed + input.Get(u"stringsign"), u"0123456789+-");
}

// A number has 15 digits in the file, and what is not finite has none.
bool MayNumberBecome(double written, const Cell& read) {
  if (!std::isfinite(written)) return read == Cell();
  const double* const number = std::get_if<double>(&read);
  if (std::abs(written) > 1.79769313486231e308) return number;  // may be rounded to infinity
  return number && std::abs(*number - written) <= std::abs(written) * 1e-14;
}

// A text may lose what the code page lacks, trim characters, and all from a quote on.
bool MayTextBecome(const Input& input, const std::u16string& written, const Cell& read) {
  const std::u16string lossy = u" " + input.Get(u"trimcharacters");
  const bool isSafe = std::ranges::all_of(written, IsAscii) && !Contains(lossy, written.front()) &&
                      !Contains(lossy, written.back()) &&
                      !ContainsAny(written, input.Get(u"stringsign").substr(0, 1));
  return !isSafe || read == Cell(written);
}

}  // namespace

bool HasOneLinePerRow(const Input& input, std::string_view file) {
  const std::u16string quote = input.Get(u"stringsign").substr(0, 1);
  if (ContainsAny(input.Get(u"trimcharacters") + input.Get(u"commentcharacters") + quote,
                  kLineEnds)) {
    return false;
  }
  return quote.empty() || !MayLeaveQuoteOpen(input, Decoded(input, file), quote.front());
}

bool CanBeContinued(const Input& input, const Table& table) {
  if (table.empty() || !HasOneLinePerRow(input, input.File())) return false;
  // Without rows: blank lines become one when rows follow, and multi-header form adds a header.
  return table.front().rowCount > 0 ||
         !(ContainsAny(Decoded(input, input.File()), kLineEnds) || input.Has(u"multiheader"));
}

bool KeepsItsLayout(const Input& input, const Table& table, std::string_view configuration) {
  const bool guessesFromOldRows = table.front().rowCount >= kLinesToGuessFrom;
  if (input.Has(u"startrow")) return guessesFromOldRows || !input.Get(u"channeldatatypes").empty();

  // An attempt at detection that had failed may now find its data among the new rows.
  const std::u16string found = FromUtf16(configuration);
  return guessesFromOldRows && Contains(found, u"\ndecimalpoint=.") &&
         !Contains(found, u"\ndelimiters=space");
}

bool MayBecome(const Input& input, const Cell& written, const Cell& read) {
  if (const auto* text = std::get_if<std::u16string>(&written)) {
    return MayTextBecome(input, *text, read);
  }
  if (written == Cell()) return read == Cell() || read == Cell(u"");
  if (!CanSpellNumbers(input)) return true;
  if (const auto* number = std::get_if<double>(&written)) return MayNumberBecome(*number, read);
  // A pattern of the host's may leave out any part of a time.
  const bool ownPattern = input.Has(u"timeformat") || input.Has(u"guessertimeformats");
  return read == written || (std::holds_alternative<Timestamp>(written) && ownPattern);
}

}  // namespace fuzz
