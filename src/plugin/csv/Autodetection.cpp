#include "plugin/csv/Autodetection.h"

#include <algorithm>
#include <utility>

#include "util/textfiles/CvsDataTypeGuesser.h"

using Holdrix::cErrCodeVu;

namespace {

constexpr uint64_t kMaxHeaderLines = 100;

// In the order in which they are tried. The last came after the others, so that a file that one of
// them fits is read as before. It is also the format of a file without times, in which appended
// times are written.
constexpr const char16_t* kTimeFormats[] = {
    u"M/D/YYYY hh:mm:ss.ffffff",   u"D.M.YYYY hh:mm:ss.ffffff",    u"MM/DD/YYYY hh:mm:ss.ffffff",
    u"DD.MM.YYYY hh:mm:ss.ffffff", u"M/D/YY hh:mm:ss.ffffff",      u"D.M.YY hh:mm:ss.ffffff",
    u"MM/DD/YY hh:mm:ss.ffffff",   u"DD.MM.YY hh:mm:ss.ffffff",    u"M/D/YYYY  hh:mm:ss.ffffff",
    u"D.M.YYYY  hh:mm:ss.ffffff",  u"MM/DD/YYYY  hh:mm:ss.ffffff", u"DD.MM.YYYY  hh:mm:ss.ffffff",
    u"M/D/YY  hh:mm:ss.ffffff",    u"D.M.YY  hh:mm:ss.ffffff",     u"MM/DD/YY  hh:mm:ss.ffffff",
    u"DD.MM.YY  hh:mm:ss.ffffff",  u"YYYY-MM-DDThh:mm:ss.ffffff",  u"YYYYMMDDhhmmssffffff",
    u"YYYY-MM-DD hh:mm:ss.ffffff",
};

CsvSettings::TimeFormats CandidateTimeFormats(const CsvSettings& settings) {
  if (settings.IsTimeFormatSet()) return {settings.GetTimeFormat()};
  if (settings.IsGuesserTimeFormatsSet()) return settings.GetGuesserTimeFormats();
  CsvSettings::TimeFormats formats(std::size(kTimeFormats));
  for (const char16_t* format : kTimeFormats) formats.PushBack(format);
  return formats;
}

file::CharVector CandidateDelimiters(const CsvSettings& settings) {
  if (settings.IsDelimitersSet()) return settings.GetDelimiters();
  return file::MakeCharVector(settings.GetEffectiveDecimalPoint() == u',' ? u"\t;" : u"\t,;");
}

// What the lines from one position look like.
struct Guess {
  CsvSettings::ColumnTypes types;
  uint64_t formatIndex = 0;

  bool IsData() const {
    return !types.IsEmpty() && types.At(0) != FileDataType::String &&
           types.At(0) != FileDataType::Undetermined;
  }
};

struct DataStart {
  uint64_t position = 0;
  uint64_t headerLines = 0;
  uint64_t lastHeaderLine = 0;  // its position
  Guess guess;
};

class Detector {
 public:
  Detector(file::ICsvBlock& reader, const CsvSettings::TimeFormats& formats)
      : reader_(reader), formats_(formats) {}

  DataStart FindData() {
    DataStart data;
    data.position = reader_.Tell();
    while (!(data.guess = GuessAt(data.position)).IsData()) {
      reader_.SeekCached(data.position);
      if (!reader_.NextLine()) throw cErrCodeVu::InvalidState;
      if (++data.headerLines > kMaxHeaderLines) throw cErrCodeVu::CannotOpen;
      data.lastHeaderLine = std::exchange(data.position, reader_.Tell());
    }
    return data;
  }

  // The first that alone gives the columns which all candidates gave together. The reader keeps it.
  char16_t ChooseDelimiter(const DataStart& data) {
    for (const char16_t delimiter : {u'\t', u',', u';'}) {
      reader_.SetDelimiters({delimiter});
      if (TypeVector::Equals(GuessAt(data.position).types, data.guess.types)) return delimiter;
    }
    throw cErrCodeVu::InvalidState;
  }

 private:
  Guess GuessAt(uint64_t position) {
    Guess guess;
    reader_.SeekCached(position);
    file::CvsDataTypeGuesser::GuessColumnTypes(&reader_, kLinesToGuessFrom, formats_, guess.types,
                                               guess.formatIndex);
    return guess;
  }

  file::ICsvBlock& reader_;
  const CsvSettings::TimeFormats& formats_;
};

// Unless the host says so, the last header line holds names only if it has one for each column.
std::vector<qo::kbl::String> DetectNames(CsvFile& file, CsvSettings& settings,
                                         const DataStart& data) {
  if (!settings.GetEffectiveChannelNames()) return {};
  file.Reader().SeekCached(data.lastHeaderLine);
  std::vector<qo::kbl::String> names = file.ReadNames();
  if (!settings.IsChannelNamesSet()) {
    settings.SetChannelNames(names.size() == data.guess.types.Size());
  }
  if (!settings.GetEffectiveChannelNames()) names.clear();
  return names;
}

}  // namespace

bool TypeVector::Equals(const CsvSettings::ColumnTypes& a,
                        const CsvSettings::ColumnTypes& b) noexcept {
  return std::ranges::equal(a, b);
}

TableHeader DetectLayout(CsvFile& file, CsvSettings& settings) {
  const CsvSettings::TimeFormats formats = CandidateTimeFormats(settings);
  if (formats.IsEmpty()) throw cErrCodeVu::CannotOpen;

  file::ICsvBlock& reader = file.Reader();
  file.ApplyFieldSettings(settings);
  reader.SetCommentCharacters(settings.GetCommentCharacters());
  reader.SetDelimiters(CandidateDelimiters(settings));

  Detector detector(reader, formats);
  const DataStart data = detector.FindData();
  if (!settings.IsDelimitersSet()) settings.SetDelimiters(detector.ChooseDelimiter(data));
  // The point may have given way to a delimiter of the host's, which is now forgotten.
  settings.SetDecimalPoint(reader.GetDecimalPoint());
  settings.SetTimeFormat(formats.At(static_cast<uint32_t>(data.guess.formatIndex)).View());
  settings.SetStartRow(data.headerLines);
  settings.SetChannelDataTypes(data.guess.types);
  TableHeader header{DetectNames(file, settings, data), data.position};

  if (!settings.IsCommentCharactersSet()) {
    settings.SetCommentCharacters(CsvSettings::kDetectedCommentCharacters);
  }
  reader.SetCommentCharacters(settings.GetCommentCharacters());
  reader.SetTimeFormat(settings.GetTimeFormat());
  reader.SetDecimalPoint(settings.GetEffectiveDecimalPoint());
  return header;
}
