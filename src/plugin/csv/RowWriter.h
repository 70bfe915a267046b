#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <type_traits>

#include "host/time/Timestamp.h"
#include "plugin/csv/CsvSettings.h"
#include "plugin/csv/FileLibrary.h"
#include "util/textfiles/CharacterSet.h"

// The characters that mean something to whoever opens a file again with the same settings.
struct TableSyntax {
  explicit TableSyntax(const CsvSettings& settings);

  file::CharacterSet delimiters;
  file::CharacterSet trimmed;
  file::CharacterSet comments;
  std::optional<char16_t> quote;
  bool quotesTexts;  // model form writes them bare, even if there is a quote
};

// Composes lines of cells that will be read as the same lines and cells again.
//
// CSV has no escapes, so some cells cannot be written. They throw cErrCodeVu::InvalidState:
// - one with a line end or a NUL in it, or with a delimiter that no quote protects;
// - one between quotes that holds the quote itself;
// - one that opens a quote and does not close it;
// - one that would make a data row begin with a comment character;
// - one that follows an empty cell, where trimming swallows delimiters;
// - an empty one at the end of a line, where trimming swallows line ends, or swallows delimiters
//   and the line has a cell that is not empty.
class RowWriter {
 public:
  enum class Lines { Header, Data };

  RowWriter(file::ICsvBlock& reader, const TableSyntax& syntax, Lines lines);

  void WriteEmpty();
  // NaN, the infinities and a time that is not set give empty cells.
  void Write(int16_t value);
  void Write(int32_t value);
  void Write(int64_t value);
  void Write(float value) { Write(double{value}); }
  void Write(double value);
  void Write(const Timestamp& value);
  void Write(const qo::kbl::String& value);

  // Completes the cells of a line. Readers pass over an empty line, so that gets a delimiter.
  void EndRow();
  void NewLine() { out_->NewLine(); }

  // Returns the number of bytes written.
  uint64_t WriteTo(file::IFileIO* file) { return out_->WriteTo(file); }

 private:
  // Each admits one more cell to the line, or throws.
  void AdmitInteger(int64_t value);
  void AdmitHarmless();
  void Admit(const qo::kbl::String& text, std::optional<char16_t> quote);
  void AdmitAsRead(std::u16string_view text, std::optional<char16_t> quote);

  qo::kbl::String AsRead(const qo::kbl::String& text) const;
  bool IsReadAsWritten(char16_t ch) const;
  bool LeavesQuoteOpen(std::u16string_view text) const;
  bool DoQuotesProtect() const;
  bool CanNumbersInterfere() const;

  file::ICsvBlock& reader_;
  const TableSyntax& syntax_;
  const Lines lines_;
  const file::CsvOStreamPtr out_;
  const char16_t delimiter_;
  const bool quotesProtect_;
  const bool swallowsDelimiter_;
  const bool swallowsLineEnd_;
  const bool checksNumbers_;

  // The line so far.
  uint32_t cells_ = 0;
  bool isEmptyLine_ = true;
  bool hasValue_ = false;  // a cell that trimming leaves
  bool endsInBlank_ = false;
};
