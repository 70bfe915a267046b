/*
 * Fills the settings of a CSV file from a parameter string and works out the values that depend on
 * two settings at once. Elements are looked up by name and turned into values; an absent one
 * leaves its setting alone. Layout is parsed before the model, whose default encoding depends on
 * whether the layout named one.
 */
#include "plugin/csv/CsvSettings.h"

#include <algorithm>
#include <optional>

#include "common/ParamReader.h"
#include "common/ParseInteger.h"
#include "common/WStringTokenizer.h"
#include "plugins/util/rvl_1_0_plugin/ModelNamespace.h"

using file::CsvEncoding;

namespace {

// An element that is present but empty gives an empty string, not nullopt: an empty
// "trimcharacters" thus counts as set and means that nothing is trimmed.
std::optional<std::u16string> ValueOf(const ParamReader& elements, std::u16string_view name) {
  if (!elements.Contains(name)) return std::nullopt;
  return elements.GetTagValue(name);
}

// Several callers take the first character with front(), which an empty string does not have.
std::optional<std::u16string> NonEmptyValueOf(const ParamReader& elements,
                                              std::u16string_view name) {
  std::u16string value = elements.GetTagValue(name);
  if (value.empty()) return std::nullopt;
  return value;
}

CsvEncoding ParseEncoding(std::u16string_view word) {
  if (word == u"utf16") return CsvEncoding::Utf16;
  if (word == u"mbcs") return CsvEncoding::MultiByte;
  return CsvEncoding::Ansi;
}

// A negative number becomes a row that no file reaches.
uint64_t ParseStartRow(std::u16string_view text) {
  // -1 is widened with its sign and becomes 18446744073709551615.
  return static_cast<uint64_t>(int64_t{ParseInteger<int32_t>(text).value});
}

// Unknown words are dropped without leaving a gap, so "long other time" gives two types, Int32 and
// Time.
CsvSettings::ColumnTypes ParseColumnTypes(std::u16string_view text) {
  CsvSettings::ColumnTypes types;
  WStringTokenizer words(text);
  while (const std::u16string* word = words.NextToken(u" \t;")) {
    if (*word == u"double") types.PushBack(FileDataType::Float64);
    if (*word == u"long") types.PushBack(FileDataType::Int32);
    if (*word == u"string") types.PushBack(FileDataType::String);
    if (*word == u"time") types.PushBack(FileDataType::Time);
  }
  return types;
}

CsvSettings::TimeFormats ParseTimeFormats(std::u16string_view text,
                                          std::u16string_view separators) {
  CsvSettings::TimeFormats formats;
  WStringTokenizer patterns(text);
  // By default blanks do not part patterns, since one may hold a date and a time: "MM/DD/YYYY
  // hh:mm;hh:mm" gives two.
  while (const auto* pattern = patterns.NextToken(separators.empty() ? u";" : separators)) {
    formats.PushBack(qo::kbl::String(*pattern));
  }
  return formats;
}

}  // namespace

void CsvSettings::SetFileName(std::u16string_view path, bool readOnly) {
  fileName_ = path;
  readOnly_ = readOnly;
}

bool CsvSettings::GetEffectiveChannelNames() const noexcept {
  // A start row of 0 counts once it has been set; the initial 0 just means that the row is not
  // known yet.
  return channelNames_.value && !(startRow_.isSet && startRow_.value == 0);
}

void CsvSettings::SetDelimiterKeyword(std::u16string_view text) {
  if (text == u"comma" || text == u"komma") text = u",";
  if (text == u"tab") text = u"\t";
  delimiters_.value = file::CharVector(text);
}

char16_t CsvSettings::GetEffectiveDecimalPoint() const noexcept {
  const char16_t point = decimalPoint_.value;
  // Worked out at each call, so the order in which point and delimiters are set does not matter.
  // With ',' as both, the result is '.'; with ';' as the delimiter, ',' stays.
  if (std::ranges::count(delimiters_.value, point) == 0) return point;
  return point == u'.' ? u',' : u'.';
}

void CsvSettings::ParseParameters(std::u16string_view text) {
  const ParamReader elements(text, /*findFirst=*/false, /*trim=*/false);
  ParseLayout(elements);
  ParseModel(elements);
  ParseOptions(elements);
}

void CsvSettings::ParseLayout(const ParamReader& elements) {
  if (elements.Contains(u"filename")) {
    bool readOnly = false;
    const std::u16string path = elements.GetFileName(readOnly);
    SetFileName(path, readOnly);
  }
  if (auto value = ValueOf(elements, u"encoding")) SetEncoding(ParseEncoding(*value));
  if (auto value = ValueOf(elements, u"delimiter")) SetDelimiterKeyword(*value);
  if (auto value = ValueOf(elements, u"trimcharacters")) SetTrimCharacters(*value);
  if (auto value = ValueOf(elements, u"commentcharacters")) SetCommentCharacters(*value);
  if (auto value = NonEmptyValueOf(elements, u"stringsign")) SetStringSign(value->front());
  if (auto value = ValueOf(elements, u"startrow")) SetStartRow(ParseStartRow(*value));
  // Anything but "no" means names, even an empty value, whereas "multiheader" takes nothing but
  // "yes" as consent.
  if (auto value = ValueOf(elements, u"channelnames")) SetChannelNames(*value != u"no");
  if (auto value = NonEmptyValueOf(elements, u"decimalpoint")) SetDecimalPoint(value->front());
  if (auto value = NonEmptyValueOf(elements, u"exponentdelimiter")) {
    SetExponentDelimiter(value->front());
  }
  if (auto value = NonEmptyValueOf(elements, u"timeformat")) SetTimeFormat(*value);
}

void CsvSettings::ParseModel(const ParamReader& elements) {
  const std::optional<std::u16string> uri = ValueOf(elements, u"model");
  if (!uri) return;
  // The layout has been applied by now and stays so when this throws.
  if (*uri != rvl_1_0::RvlModelNamespaceUri) throw Holdrix::cErrCodeVu::ModelMismatch;
  // Stored without Set, so that this default does not pass for a choice of the host.
  if (!encoding_.isSet) encoding_.value = CsvEncoding::MultiByte;
  SetModelForm();
}

void CsvSettings::ParseOptions(const ParamReader& elements) {
  if (auto value = ValueOf(elements, u"multiheader")) SetMultiHeader(*value == u"yes");
  if (auto value = ValueOf(elements, u"allnumericfloat64")) allNumericFloat64_ = *value == u"yes";
  if (auto value = NonEmptyValueOf(elements, u"channeldatatypes")) {
    SetChannelDataTypes(ParseColumnTypes(*value));
  }
  // An empty path is taken over too and switches the configuration file off.
  if (auto value = ValueOf(elements, u"configurationpath")) configurationPath_ = *value;
  if (auto value = ValueOf(elements, u"guessertimeformats")) {
    AttributeMap attributes = elements.GetTagAttributes(u"guessertimeformats");
    guesserTimeFormats_.Set(ParseTimeFormats(*value, attributes[u"delimiter"]));
  }
}
