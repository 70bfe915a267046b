#pragma once

#include <cstdint>

#include "common/CountedPtr.h"
#include "qo/kbl/StringBase.h"
#include "util/binaryfiles/FileDataType.h"
#include "util/binaryfiles/IFileIO.h"
#include "util/conv/INumericFormat.h"
#include "util/conv/ITimeFormat.h"
#include "util/conv/TimeRecord.h"
#include "util/textfiles/CharVector.h"
#include "util/textfiles/CsvEncoding.h"
#include "util/textfiles/CsvStatus.h"
#include "util/textfiles/ICsvOStream.h"

namespace qo::util::file {

// The reader of one CSV file: its dialect, a position, and the lines and fields from there on.
//
// The grammar
// - Any run of line-end characters is one line end, and one where reading starts is none: an empty
//   line is never a line. A line whose very first character is a comment character is passed over.
//   Skipping a line pays no attention to quotes.
// - A field ends at a delimiter or with its line, and loses the trim characters around it.
// - A field that begins with a quote holds all up to the next quote; there is no escape. What
//   follows up to the end of the field is dropped.
//
// Sharing the file
// - The reader keeps a position of its own, so others may move the file's at any time. Every read
//   may move the file's: seek before you write.
// - It caches bytes, which appending leaves valid. Who overwrites or cuts off bytes that it may
//   have read calls Seek, DiscardCache or ICsvChannels::Reset before the next read.
// - Once it has met the end of the data, it sees what was appended only after a seek.
//
// The end of the data is a result. A failure of the file or a memory shortage throws Exception and
// leaves the reader somewhere within its line, to be used again after a seek.
class ICsvBlock {
 public:
  virtual void SetDelimiters(const CharVector& delimiters) = 0;
  virtual void SetTimeFormat(const kbl::String& pattern) = 0;
  virtual void SetLineEndChars(const CharVector& lineEnds) = 0;
  virtual void SetTrimCharacters(const CharVector& trimmed) = 0;
  virtual void SetStringSign(char16_t quote) = 0;
  virtual void SetCommentCharacters(const CharVector& signs) = 0;
  virtual void SetCommentCharacter(char16_t sign) = 0;
  virtual void SetThousandsSeparator(char16_t separator) = 0;
  virtual void SetExponentDelimiter(char16_t letter) = 0;
  virtual void SetDecimalPoint(char16_t point) = 0;
  virtual char16_t GetDecimalPoint() const = 0;
  // For reading only: writers keep the encoding that the reader was created with.
  virtual void SetEncoding(CsvEncoding encoding) = 0;
  virtual CsvEncoding GetEncoding() const = 0;
  // An unquoted field with this text, in either case of the letters A to Z, is empty.
  virtual void SetNoValueString(const CharVector& marker) = 0;
  // In lower case.
  virtual CharVector GetNoValueString() const = 0;

  // To the start of a line, in bytes. Forgets the cached bytes.
  virtual void Seek(uint64_t position) = 0;
  // Of the next character.
  virtual uint64_t Tell() const = 0;

  // Both move to the next line, and answer whether there is one.
  virtual bool NextLine() = 0;
  virtual bool SkipLine() = 0;
  virtual bool SkipLines(uint64_t count) = 0;
  // Returns how often, up to `count`, there was a next line.
  virtual uint64_t SkipLinesCount(uint64_t count) = 0;

  // These answer whether, or how often, the line had a field left.
  virtual bool SkipValue() = 0;
  // Tells where the text of the field lies: `position` is all ones for no field and for the
  // no-value marker, and `length`, in characters, stops at 65535.
  virtual bool NextValue(uint64_t& position, uint16_t& length) = 0;
  virtual bool SkipValues(uint64_t count) = 0;
  virtual uint64_t SkipValuesCount(uint64_t count) = 0;

  // The next field. Without a Value the argument stays as it is, but for ReadString an empty field
  // is a Value. A text ends at its first NUL. A number must start the text, after white space and a
  // sign, and may be followed by anything ("12.5V"); "NaN", "1.#INF" and "-1.#INF" are
  // floating-point values. A text without a number, such as "NA", "-" or "" in quotes, is Empty,
  // and so is a time in which no field of the time format finds a number.
  virtual CsvStatus ReadUInt8(uint8_t& value) = 0;
  virtual CsvStatus ReadInt8(int8_t& value) = 0;
  virtual CsvStatus ReadString(kbl::String& value) = 0;
  virtual CsvStatus ReadTime(conv::TimeRecord& value) = 0;
  virtual CsvStatus ReadInt64(int64_t& value) = 0;
  virtual CsvStatus ReadInt32(int32_t& value) = 0;
  virtual CsvStatus ReadInt16(int16_t& value) = 0;
  virtual CsvStatus ReadDouble(double& value) = 0;
  virtual CsvStatus ReadFloat(float& value) = 0;

  // A field that NextValue has located; a position of all ones is not told from any other. The
  // reader stays where it is. ReadStringAt appends. A text without a number gives 0.
  virtual void ReadUInt8At(uint64_t position, uint16_t length, uint8_t& value) = 0;
  virtual void ReadInt8At(uint64_t position, uint16_t length, int8_t& value) = 0;
  virtual void ReadStringAt(uint64_t position, uint16_t length, kbl::String& value) = 0;
  virtual void ReadTimeAt(uint64_t position, uint16_t length, conv::TimeRecord& value) = 0;
  virtual void ReadInt64At(uint64_t position, uint16_t length, int64_t& value) = 0;
  virtual void ReadInt32At(uint64_t position, uint16_t length, int32_t& value) = 0;
  virtual void ReadInt16At(uint64_t position, uint16_t length, int16_t& value) = 0;
  virtual void ReadDoubleAt(uint64_t position, uint16_t length, double& value) = 0;
  virtual void ReadFloatAt(uint64_t position, uint16_t length, float& value) = 0;

  // The rest of the line as it stands, or the next line if nothing is left. A line of more than
  // `maxChars` characters, unless that is 0, comes in pieces. Empty if `text` is.
  virtual CsvStatus ReadLine(kbl::String& text, uint32_t maxChars) = 0;
  // Consumes up to `count` characters and appends those before the first NUL. Empty if `text` is.
  virtual CsvStatus ReadChars(kbl::String& text, uint32_t count) = 0;
  // The status that reading the next field as `type` would give.
  virtual CsvStatus SkipTypedValue(FileDataType type) = 0;
  // For a Value: the text, a NUL for each trim character after it, and one more NUL.
  virtual CsvStatus ReadRawValue(CharVector& text) = 0;

  virtual void Noop() = 0;
  virtual bool IsValid() const = 0;

  // A writer of this dialect, which the reader must outlive. The caller owns the one reference.
  virtual ICsvOStream* CreateOStream() = 0;
  // No reference is added. GetTimeFormat throws if there is none.
  virtual conv::INumericFormat* GetNumericFormat() const = 0;
  virtual conv::ITimeFormat* GetTimeFormat() const = 0;

  virtual uint32_t Release() = 0;
  virtual uint32_t AddRef() = 0;

  // Adds a reference of its own.
  virtual void SetTimeFormatter(conv::ITimeFormat* format) = 0;

  // Seek for a file whose cached bytes are still valid: they are used if the line is among them.
  virtual void SeekCached(uint64_t position) noexcept = 0;
  // Forgets the cached bytes and stays at the position.
  virtual void DiscardCache() noexcept = 0;

  // Where reading stands within its line, once a field of it has been read.
  struct LinePlace {
    uint64_t position;
    bool fieldLeft;
    // Reading has passed over a line end since the line began, in quotes or trimmed, where
    // SkipLine would have stopped. The line began at the last seek, SkipLine or ResumeInLine.
    bool passedLineEnd;
  };
  virtual LinePlace TellInLine() const noexcept = 0;
  // Reads on from a place that reading has reached before, in a line that has not changed since:
  // one that TellInLine told, or the start of a line that SkipLine found. The cached bytes are used
  // if they hold it.
  virtual void ResumeInLine(uint64_t position, bool fieldLeft) noexcept = 0;

 protected:
  ~ICsvBlock() = default;
};

using CsvBlockPtr = CountedPtr<ICsvBlock>;

// A reader at `startPosition` with this delimiter, the line ends CR and LF and the decimal point
// '.'. It adds a reference to the file; the caller owns the one reference to the reader.
ICsvBlock* CreateCsvBlock(IFileIO* file, CsvEncoding encoding, uint64_t startPosition,
                          char16_t delimiter);

}  // namespace qo::util::file
