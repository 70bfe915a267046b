/*
 * Answers queries on a parameter string by scanning its text anew with FindMarkupElement; no index
 * is built. The walk keeps its place in `current_`, whose views point into `text_`, while lookups
 * by name start from the beginning of the text and leave the walk alone. Attribute text is parsed
 * only on request, with a tokenizer that CompleteQuotedValue helps over blanks inside quotes.
 */
#include "common/ParamReader.h"

#include "common/WStringTokenizer.h"

namespace {

constexpr std::u16string_view kWhiteSpace = u" \t\n\r";
constexpr std::u16string_view kQuotes = u"\"'";

// A blank ends a token even inside quotes: joins the rest of such a value to its first word.
void CompleteQuotedValue(std::u16string& value, WStringTokenizer& tokens) {
  for (const char16_t& quote : kQuotes) {
    // The size check tells a lone quote, which both starts and ends with itself, from a closed
    // value. `"a b"` arrives as `"a`; the rest up to the next quote is `b`, and a blank replaces
    // the one the tokenizer consumed.
    if (!value.starts_with(quote) || (value.size() > 1 && value.ends_with(quote))) continue;
    if (const std::u16string* rest = tokens.NextToken(u"", {&quote, 1})) {
      value.append(u" ").append(*rest);
    }
  }
}

// "&amp;" goes last, so that the ampersand it leaves never begins another entity.
std::u16string DecodeEntities(std::u16string_view text) {
  return ReplaceAll(ReplaceAll(ReplaceAll(text, u"&lt;", u"<"), u"&gt;", u">"), u"&amp;", u"&");
}

}  // namespace

void ParamReader::Init(std::u16string_view text, bool findFirst, bool trim) {
  // The old views are dropped before the text they point into is replaced.
  current_ = {};
  text_ = text;
  trim_ = trim;
  // A failed first search moves the walk to the end, so that no text remains to be searched or
  // returned.
  if (findFirst && !FindNextTag()) current_.end = text_.size();
}

bool ParamReader::FindNextTag() {
  const std::optional<MarkupElement> next = FindMarkupElement(text_, current_.end, trim_);
  if (next) current_ = *next;
  return next.has_value();
}

std::optional<MarkupElement> ParamReader::Find(std::u16string_view name) const {
  for (size_t position = 0; const auto element = FindMarkupElement(text_, position, trim_);) {
    if (element->name.empty()) break;
    if (element->name == name) return element;
    position = element->end;
  }
  return std::nullopt;
}

bool ParamReader::HasTag(std::u16string_view name) const {
  for (size_t position = 0; const auto element = FindMarkupElement(text_, position, trim_);) {
    if (element->name == name) return true;
    position = element->end;
  }
  return false;
}

bool ParamReader::GetTag(std::u16string_view name, std::u16string& value,
                         std::u16string& attributeText) const {
  const std::optional<MarkupElement> element = Find(name);
  if (!element) return false;
  value = element->content;
  attributeText = element->attributeText;
  return true;
}

bool ParamReader::GetTag(std::u16string_view name, std::u16string& value,
                         AttributeMap& attributes) const {
  std::u16string attributeText;
  if (!GetTag(name, value, attributeText)) return false;
  attributes = ParseAttributes(attributeText);
  return true;
}

std::u16string ParamReader::GetTagValue(std::u16string_view name) const {
  return std::u16string(Find(name).value_or(MarkupElement()).content);
}

AttributeMap ParamReader::GetTagAttributes(std::u16string_view name) const {
  return ParseAttributes(Find(name).value_or(MarkupElement()).attributeText);
}

std::u16string ParamReader::GetFileName(bool& readOnly) const {
  // A missing attribute reads as an empty string and so counts as not read-only.
  readOnly = GetTagAttributes(u"filename")[u"readonly"] == u"yes";
  return GetFileName();
}

std::u16string ParamReader::GetFileName() const { return DecodeEntities(GetTagValue(u"filename")); }

std::u16string ParamReader::GetPassword(std::u16string_view key) const {
  constexpr std::u16string_view kHexDigits = u"0123456789abcdef";
  constexpr size_t kDigitsPerUnit = 4;

  const std::u16string scrambled = GetTagValue(u"pwd");
  if (scrambled.size() % kDigitsPerUnit != 0) return {};
  std::u16string password(scrambled.size() / kDigitsPerUnit, u'\0');
  for (size_t i = 0; i < scrambled.size(); ++i) {
    const size_t digit = kHexDigits.find(ToLowerAscii(scrambled[i]));
    if (digit == kHexDigits.npos) return {};
    char16_t& unit = password[i / kDigitsPerUnit];
    // Each unit starts at 0 and takes four shifts of 4 bits. "0029" becomes 0x0029, which a key
    // unit of 0x61 then turns into 0x48, an 'H'.
    unit = static_cast<char16_t>(size_t{unit} << 4 | digit);
  }
  // An empty key leaves the units as they are and must not reach the modulo.
  for (size_t i = 0; i < password.size() && !key.empty(); ++i) password[i] ^= key[i % key.size()];
  return password;
}

AttributeMap ParamReader::ParseAttributes(std::u16string_view attributeText) {
  AttributeMap attributes;
  WStringTokenizer tokens(attributeText);
  while (const std::u16string* name = tokens.NextToken(u" \t", u"=\r\n")) {
    // Copied at once, because the next NextToken call overwrites the token that `name` points to.
    const std::u16string key = Trim(*name, kWhiteSpace);
    const std::u16string* firstWord = tokens.NextToken(u" =\t\n\r", kWhiteSpace);
    std::u16string value = firstWord ? *firstWord : u"";
    CompleteQuotedValue(value, tokens);
    attributes[key] = Trim(Trim(value, kWhiteSpace), kQuotes);
  }
  return attributes;
}
