#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "common/CoTaskVector.h"
#include "plugin/csv/FileLibrary.h"
#include "qo/kbl/StringBase.h"

class ParamReader;

// All that is known of the layout of one CSV file. Opening uses a setting that is set and detects
// one that is not; a setter marks its setting as set, for good. Moving the record cannot fail.
class CsvSettings {
 public:
  using ColumnTypes = CoTaskVector<FileDataType>;
  using TimeFormats = CoTaskVector<qo::kbl::String>;

  // What a detected file gets if the host names no comment characters.
  static constexpr std::u16string_view kDetectedCommentCharacters =
      u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz*#/'";

  explicit CsvSettings(bool multiHeader) : multiHeader_(multiHeader) {}

  // Applies the elements of a parameter string; what it does not name stays. Throws ModelMismatch
  // for a "model" that is not ours.
  void ParseParameters(std::u16string_view text);

  // The file
  qo::kbl::String GetFileName() const { return qo::kbl::String(fileName_); }
  bool IsReadOnly() const noexcept { return readOnly_; }
  void SetFileName(std::u16string_view path, bool readOnly);

  // Whether the file is made anew, for the host to fill.
  bool IsModelForm() const noexcept { return modelForm_; }
  void SetModelForm() noexcept { modelForm_ = true; }

  // Whether the file takes more than one group.
  bool IsMultiHeader() const noexcept { return multiHeader_; }
  void SetMultiHeader(bool multiHeader) noexcept { multiHeader_ = multiHeader; }

  qo::kbl::String GetConfigurationPath() const { return qo::kbl::String(configurationPath_); }

  file::CsvEncoding GetEncoding() const noexcept { return encoding_.value; }
  void SetEncoding(file::CsvEncoding encoding) noexcept { encoding_.Set(encoding); }

  // The header: the number of lines before the data, the last of which may hold the names
  uint64_t GetStartRow() const noexcept { return startRow_.value; }
  bool IsStartRowSet() const noexcept { return startRow_.isSet; }
  void SetStartRow(uint64_t row) noexcept { startRow_.Set(row); }
  bool NeedsAutoDetection() const noexcept { return !IsStartRowSet(); }

  // Without header lines there are no names.
  bool GetEffectiveChannelNames() const noexcept;
  bool IsChannelNamesSet() const noexcept { return channelNames_.isSet; }
  void SetChannelNames(bool present) noexcept { channelNames_.Set(present); }

  // The fields
  const file::CharVector& GetDelimiters() const noexcept { return delimiters_.value; }
  bool IsDelimitersSet() const noexcept { return delimiters_.isSet; }
  void SetDelimiters(char16_t delimiter) { delimiters_.Set({delimiter}); }
  // "comma", "komma", "tab" or the characters themselves. They do not count as set: detection still
  // makes its own choice.
  void SetDelimiterKeyword(std::u16string_view text);

  const file::CharVector& GetTrimCharacters() const noexcept { return trimCharacters_.value; }
  bool IsTrimCharactersSet() const noexcept { return trimCharacters_.isSet; }
  void SetTrimCharacters(std::u16string_view set) { trimCharacters_.Set(file::CharVector(set)); }

  const file::CharVector& GetCommentCharacters() const noexcept { return commentCharacters_.value; }
  bool IsCommentCharactersSet() const noexcept { return commentCharacters_.isSet; }
  void SetCommentCharacters(std::u16string_view set) {
    commentCharacters_.Set(file::CharVector(set));
  }

  // Quotes count only once they are set.
  char16_t GetStringSign() const noexcept { return stringSign_.value; }
  bool IsStringSignSet() const noexcept { return stringSign_.isSet; }
  void SetStringSign(char16_t quote) noexcept { stringSign_.Set(quote); }

  // The values
  // A decimal point that is also a delimiter gives way: '.' to ',', any other to '.'.
  char16_t GetEffectiveDecimalPoint() const noexcept;
  bool IsDecimalPointSet() const noexcept { return decimalPoint_.isSet; }
  void SetDecimalPoint(char16_t point) noexcept { decimalPoint_.Set(point); }

  char16_t GetExponentDelimiter() const noexcept { return exponentDelimiter_.value; }
  bool IsExponentDelimiterSet() const noexcept { return exponentDelimiter_.isSet; }
  void SetExponentDelimiter(char16_t letter) noexcept { exponentDelimiter_.Set(letter); }

  qo::kbl::String GetTimeFormat() const { return qo::kbl::String(timeFormat_.value); }
  bool IsTimeFormatSet() const noexcept { return timeFormat_.isSet; }
  void SetTimeFormat(std::u16string_view pattern) { timeFormat_.Set(std::u16string(pattern)); }

  // The patterns among which detection chooses.
  const TimeFormats& GetGuesserTimeFormats() const noexcept { return guesserTimeFormats_.value; }
  bool IsGuesserTimeFormatsSet() const noexcept { return guesserTimeFormats_.isSet; }

  const ColumnTypes& GetChannelDataTypes() const noexcept { return channelDataTypes_.value; }
  bool IsChannelDataTypesSet() const noexcept { return channelDataTypes_.isSet; }
  void SetChannelDataTypes(ColumnTypes types) noexcept { channelDataTypes_.Set(std::move(types)); }

  // Whether columns that are guessed to be integers become Float64.
  bool IsAllNumericFloat64() const noexcept { return allNumericFloat64_; }

 private:
  template <typename T>
  struct Setting {
    T value;
    bool isSet = false;

    void Set(T given) noexcept {
      value = std::move(given);
      isSet = true;
    }
  };

  void ParseLayout(const ParamReader& elements);
  void ParseModel(const ParamReader& elements);
  void ParseOptions(const ParamReader& elements);

  std::u16string fileName_;
  std::u16string configurationPath_;
  bool readOnly_ = false;
  bool modelForm_ = false;
  bool multiHeader_;
  bool allNumericFloat64_ = false;
  Setting<file::CsvEncoding> encoding_{file::CsvEncoding::Ansi};
  Setting<uint64_t> startRow_{0};
  Setting<bool> channelNames_{true};
  Setting<file::CharVector> delimiters_{{u'\t'}};
  Setting<file::CharVector> trimCharacters_;
  Setting<file::CharVector> commentCharacters_;
  Setting<char16_t> stringSign_{u'"'};
  Setting<char16_t> decimalPoint_{u'.'};
  Setting<char16_t> exponentDelimiter_{u'e'};
  Setting<std::u16string> timeFormat_{u"MM/DD/YYYY hh:mm:ss.ffffff"};
  Setting<TimeFormats> guesserTimeFormats_;
  Setting<ColumnTypes> channelDataTypes_;
};
