/*
 * Turns CSV text into typed values: the tokenizer cuts fields out of its stream, and the config
 * says how a field's text becomes a number or a time. Sequential reads move through the lines
 * field by field and report a status, while the At readers convert the text at a given position
 * and length and return none. CsvLineCursor drives the line moves, and leaves and re-enters lines
 * by TellInLine and ResumeInLine to spare itself reading from their start.
 */
#pragma once

#include "common/RefCounted.h"
#include "util/textfiles/CsvConfigImp.h"
#include "util/textfiles/FieldConversion.h"
#include "util/textfiles/ICsvBlock.h"
#include "util/textfiles/grammar/CsvTokenizer.h"

namespace qo::util::file {

// ICsvBlock as a dialect, a tokenizer, and the conversion of its fields to values.
class CsvBlockImp final : public RefCounted<ICsvBlock> {
 public:
  static constexpr double kCurrentVersion = 1.4;

  // Configurations of a version up to 1.3 have time patterns of their own.
  CsvBlockImp(IFileIO* file, CsvEncoding encoding, uint64_t startPosition, char16_t delimiter,
              double version);

  void SetDelimiters(const CharVector& delimiters) override;
  void SetTimeFormat(const kbl::String& pattern) override;
  void SetLineEndChars(const CharVector& lineEnds) override;
  void SetTrimCharacters(const CharVector& trimmed) override;
  void SetStringSign(char16_t quote) override;
  void SetCommentCharacters(const CharVector& signs) override;
  void SetCommentCharacter(char16_t sign) override;
  void SetThousandsSeparator(char16_t separator) override;
  void SetExponentDelimiter(char16_t letter) override;
  void SetDecimalPoint(char16_t point) override;
  char16_t GetDecimalPoint() const override;
  // This is the encoding for reading, which the stream keeps. The one in the config is for writing
  // and is not changed here.
  void SetEncoding(CsvEncoding encoding) override { tokenizer_.Stream().SetEncoding(encoding); }
  CsvEncoding GetEncoding() const override { return tokenizer_.Stream().GetEncoding(); }
  void SetNoValueString(const CharVector& marker) override;
  // The config keeps the marker in lower case, so it can come back spelled otherwise than it was
  // given.
  CharVector GetNoValueString() const override { return CharVector(config_.noValue); }
  void SetTimeFormatter(conv::ITimeFormat* format) override;
  conv::INumericFormat* GetNumericFormat() const override { return config_.numericFormat.Get(); }
  // Throws Exception while no time format is set, whereas GetNumericFormat returns the config's
  // pointer as it is.
  conv::ITimeFormat* GetTimeFormat() const override { return &config_.RequireTimeFormat(); }
  // See CharacterStream.
  void SetLocaleName(const kbl::String& name) { tokenizer_.Stream().SetLocaleName(name); }

  void Seek(uint64_t position) override;
  // SeekCached, DiscardCache and ResumeInLine are called from noexcept methods of CsvLineCursor,
  // so an exception that left one of them would end the program.
  void SeekCached(uint64_t position) noexcept override;
  void DiscardCache() noexcept override { tokenizer_.Stream().DiscardCache(); }
  uint64_t Tell() const override { return tokenizer_.Stream().Tell(); }
  // The tokenizer's flag is turned round: fieldLeft holds until the line is done. When
  // passedLineEnd is set, CsvLineCursor stops using its index for the line, because reading has
  // gone past the place where a search would have ended it.
  LinePlace TellInLine() const noexcept override {
    return {tokenizer_.Stream().Tell(), !tokenizer_.IsLineDone(), tokenizer_.HasPassedLineEnd()};
  }
  // Takes up a place that TellInLine gave. The flag has to come with the position, which alone
  // does not tell whether a last, empty field is still to be read there.
  void ResumeInLine(uint64_t position, bool fieldLeft) noexcept override {
    tokenizer_.Resume(position, fieldLeft);
  }

  // Moving on after reading and skipping in a search are the same step here, so both find the same
  // line starts from the same place.
  bool NextLine() override { return SkipLine(); }
  bool SkipLine() override { return tokenizer_.SkipLine(); }
  bool SkipLines(uint64_t count) override { return SkipLinesCount(count) == count; }
  // Returns how many lines were really skipped. CsvLineCursor::CountLines asks for the largest
  // 64-bit number to count the rest of the data, so a count beyond the end is an ordinary case.
  uint64_t SkipLinesCount(uint64_t count) override;

  bool SkipValue() override { return SkipValues(1); }
  bool NextValue(uint64_t& position, uint16_t& length) override;
  bool SkipValues(uint64_t count) override { return SkipValuesCount(count) == count; }
  // CsvLineCursor::GoToField ignores a shortfall: in a line of three fields, a skip of five leaves
  // the block at the end of the line.
  uint64_t SkipValuesCount(uint64_t count) override { return tokenizer_.SkipFields(count); }

  CsvStatus ReadUInt8(uint8_t& value) override { return Read(value); }
  CsvStatus ReadInt8(int8_t& value) override { return Read(value); }
  CsvStatus ReadString(kbl::String& value) override;
  CsvStatus ReadTime(conv::TimeRecord& value) override { return Read(value); }
  CsvStatus ReadInt64(int64_t& value) override { return Read(value); }
  CsvStatus ReadInt32(int32_t& value) override { return Read(value); }
  CsvStatus ReadInt16(int16_t& value) override { return Read(value); }
  CsvStatus ReadDouble(double& value) override { return Read(value); }
  CsvStatus ReadFloat(float& value) override { return Read(value); }

  void ReadUInt8At(uint64_t position, uint16_t length, uint8_t& value) override {
    ReadAt(position, length, value);
  }
  void ReadInt8At(uint64_t position, uint16_t length, int8_t& value) override {
    ReadAt(position, length, value);
  }
  void ReadStringAt(uint64_t position, uint16_t length, kbl::String& value) override;
  void ReadTimeAt(uint64_t position, uint16_t length, conv::TimeRecord& value) override {
    ReadAt(position, length, value);
  }
  void ReadInt64At(uint64_t position, uint16_t length, int64_t& value) override {
    ReadAt(position, length, value);
  }
  void ReadInt32At(uint64_t position, uint16_t length, int32_t& value) override {
    ReadAt(position, length, value);
  }
  void ReadInt16At(uint64_t position, uint16_t length, int16_t& value) override {
    ReadAt(position, length, value);
  }
  void ReadDoubleAt(uint64_t position, uint16_t length, double& value) override {
    ReadAt(position, length, value);
  }
  void ReadFloatAt(uint64_t position, uint16_t length, float& value) override {
    ReadAt(position, length, value);
  }

  CsvStatus ReadLine(kbl::String& text, uint32_t maxChars) override;
  CsvStatus ReadChars(kbl::String& text, uint32_t count) override;
  // Yields the status a typed read would give, without a value. CsvChannelsImp::ReadStatuses uses
  // it when it has no kept statuses.
  CsvStatus SkipTypedValue(FileDataType type) override;
  CsvStatus ReadRawValue(CharVector& text) override;

  void Noop() override {}
  bool IsValid() const override { return true; }
  ICsvOStream* CreateOStream() override;

  // NextValue, with the status of the field.
  CsvStatus ReadToken(uint64_t& position, uint16_t& length);

 private:
  void Replace(CharacterSet& set, std::span<const char16_t> members);

  // A field that holds no value of the type reads as an empty one.
  template <typename T>
  CsvStatus Read(T& value) {
    // A status other than Value returns before the conversion and leaves `value` as the caller had
    // it. If the field is there but ConvertValue refuses its text, say "abc" for an integer, the
    // result is Empty and not an error.
    const CsvStatus status = tokenizer_.ReadField().status;
    if (status != CsvStatus::Value) return status;
    return ConvertValue(config_, tokenizer_.GetToken().Head(), value) ? CsvStatus::Value
                                                                      : CsvStatus::Empty;
  }

  template <typename T>
  void ReadAt(uint64_t position, uint16_t length, T& value) {
    ConvertField(config_, tokenizer_.ReadAt(position, length), value);
  }

  const double version_;
  // Declared before the tokenizer, so it is built first and destroyed last.
  CsvConfigImp config_;
  CsvTokenizer tokenizer_;
};

}  // namespace qo::util::file
