/*
 * Turns the settings of a CSV file into lines of text and writes them, as UTF-16 after a
 * byte-order mark, to the path that the settings give. Helpers spell out characters, delimiters
 * and column types. The values are those in force at the time of the call, so what detection finds
 * later does not appear.
 */
#include "plugin/csv/ConfigurationFile.h"

#include "common/WTextBuilder.h"
#include "util/binaryfiles/FileUtilities.h"

using qo::kbl::String;

namespace {

String TextOf(char16_t ch) { return {1, ch}; }
String TextOf(const file::CharVector& characters) { return {characters.Begin(), characters.End()}; }

String DelimitersText(const file::CharVector& delimiters) {
  const String text = TextOf(delimiters);
  // The first character alone decides: a tab followed by ';' gives "tab", while ';' followed by a
  // tab is written as it stands.
  return text[0] == u'\t' ? u"tab" : text[0] == u' ' ? u"space" : text;
}

// Each item brings its own comma, so Int32 and Time give "long,time,". A type without a word adds
// nothing, not even a comma.
const char16_t* ListItemOf(FileDataType type) {
  switch (type) {
    case FileDataType::Int16:
    case FileDataType::Int32:
    case FileDataType::Int64: return u"long,";
    case FileDataType::Float32:
    case FileDataType::Float64: return u"double,";
    case FileDataType::String:
    case FileDataType::Undetermined: return u"string,";
    case FileDataType::Time: return u"time,";
    default: return u"";
  }
}

String TypesText(const CsvSettings::ColumnTypes& types) {
  String text;
  for (const FileDataType type : types) text.Append(ListItemOf(type));
  return text;
}

String ConfigurationText(const CsvSettings& settings) {
  WTextBuilder text;
  const auto line = [&](const char16_t* key, const auto& value) {
    text.Append(key).Append(value).Append(u"\r\n");
  };
  line(u"[CSV_Configuration]", u"");
  line(u"filename=", settings.GetFileName());
  line(u"decimalpoint=", TextOf(settings.GetEffectiveDecimalPoint()));
  line(u"delimiters=", DelimitersText(settings.GetDelimiters()));
  line(u"encoding=",
       String(settings.GetEncoding() == file::CsvEncoding::Utf16 ? u"UTF16" : u"ANSI"));
  line(u"exponentdelimiter=", TextOf(settings.GetExponentDelimiter()));
  line(u"trimcharacters=", TextOf(settings.GetTrimCharacters()));
  line(u"commentcharacters=", TextOf(settings.GetCommentCharacters()));
  line(u"startrow=", settings.GetStartRow());
  line(u"channelnames=", settings.GetEffectiveChannelNames() ? 1 : 0);
  line(u"stringsign=", TextOf(settings.GetStringSign()));
  line(u"timeformat=", settings.GetTimeFormat());
  line(u"channeldatatypes=", TypesText(settings.GetChannelDataTypes()));
  return text.GetText();
}

}  // namespace

void WriteConfigurationFile(const CsvSettings& settings) noexcept try {
  const String path = settings.GetConfigurationPath();
  if (path.IsEmpty()) return;
  // Composed before the file is opened, so that a failure here leaves an older file at this path
  // as it was.
  const String text = ConfigurationText(settings);

  // Should the path name the open data file, the sharing rules refuse before it is emptied.
  const file::FileIOPtr out = Adopt(file::CreateFileIO(path, /*readOnly=*/false));
  out->Open(file::OpenMode::Create);
  file::WriteUnicodeBom(out.Get());
  // Write takes bytes: 10 characters make 20, and the terminating NUL is not counted.
  out->Write(text.Length() * sizeof(char16_t), text.CStr());
} catch (...) {
  // The data file is open all the same.
}
