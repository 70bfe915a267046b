/*
 * Builds CSV lines as UTF-16 text in memory and encodes them only in WriteTo. Each value first
 * passes through WriteSeparator, which puts a delimiter before all but the first field of a line,
 * and is then appended to text_. NewLine ends the line and may move the gathered text to a
 * temporary file. WriteTo sends that older text first, then text_, and leaves the writer empty for
 * further use.
 */
#include "util/textfiles/CsvOStreamImp.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace qo::util::file {
namespace {

constexpr int kSignificantDigits = 15;
constexpr uint64_t kMostLinesInMemory = 50;
constexpr uint64_t kPieceLength = uint64_t{32} * 1024;
constexpr const char16_t* kBadConfiguration = u"Csv configuration not O.K.!";

void Require(bool condition, const char16_t* message) {
  if (!condition) throw Exception(tStatus::InvalidState, message);
}

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }

}  // namespace

CsvOStreamImp::CsvOStreamImp(const CsvConfigImp& config)
    : config_(config), decimalPoint_(config.numericFormat->GetDecimalPoint()) {
  Require(!config.delimiters.IsEmpty() && !config.lineEndChars.IsEmpty(), kBadConfiguration);
}

void CsvOStreamImp::WriteSeparator() {
  if (!atLineStart_) {
    Require(!config_.delimiters.IsEmpty(), kBadConfiguration);
    text_ += config_.delimiters.Lowest();
  }
  atLineStart_ = false;
}

// Takes what std::to_chars takes after the buffer.
template <typename... Arguments>
void CsvOStreamImp::AppendNumber(Arguments... arguments) {
  // 32 characters hold the longest results: 20 for "-9223372036854775808", 22 for a double such as
  // "-1.23456789012345e-100". The zero-filling matters, since the transform below reads the whole
  // buffer.
  std::array<char, 32> narrow = {};
  const char* end = std::to_chars(narrow.data(), narrow.data() + narrow.size(), arguments...).ptr;
  // All of the buffer, because a fixed length takes no loop.
  std::array<char16_t, narrow.size()> wide;
  std::ranges::transform(narrow, wide.begin(), [point = decimalPoint_](char ch) {
    return ch == '.' ? point : static_cast<char16_t>(ch);
  });
  text_.append(wide.data(), static_cast<size_t>(end - narrow.data()));
}

void CsvOStreamImp::WriteInt64(int64_t value) {
  WriteSeparator();
  AppendNumber(value);
}

void CsvOStreamImp::WriteDouble(double value) {
  WriteSeparator();
  // NaN and infinities leave an empty field, so later columns keep their places. Fifteen digits
  // turn 0.1 + 0.2 into "0.3".
  if (std::isfinite(value)) AppendNumber(value, std::chars_format::general, kSignificantDigits);
}

void CsvOStreamImp::WriteTime(const conv::TimeRecord& value) {
  WriteSeparator();
  config_.RequireTimeFormat().FormatInto(timeText_, value);
  text_ += timeText_.View();
}

void CsvOStreamImp::WriteText(std::u16string_view text) {
  WriteSeparator();
  // Without a string sign this is empty, and the text goes out unquoted.
  const std::u16string_view quote = config_.stringSigns.Members().substr(0, 1);
  text_.append(quote).append(text).append(quote);
}

void CsvOStreamImp::WriteComment(const kbl::String& text) {
  Require(atLineStart_, u"No comments allowed in non empty lines!");
  Require(!config_.commentChars.IsEmpty(), u"No comment sign set. So we can't add comments!");
  text_ += config_.commentChars.Lowest();
  text_ += text.View();
  NewLine();
}

void CsvOStreamImp::NewLine() {
  const std::u16string_view lineEnds = config_.lineEndChars.Members();
  text_ += lineEnds.size() == 1 ? lineEnds : u"\r\n";
  atLineStart_ = true;
  ++linesSinceSpill_;
  SpillIfNeeded();
}

void CsvOStreamImp::SpillIfNeeded() {
  if (linesSinceSpill_ <= kMostLinesInMemory) return;
  // The state changes only after WriteAt returns: if it throws, text_ is kept and the next NewLine
  // tries again at the same offset.
  spill_.Get()->WriteAt(spilledLength_ * sizeof(char16_t), text_.size() * sizeof(char16_t),
                        text_.data());
  spilledLength_ += text_.size();
  text_.clear();
  linesSinceSpill_ = 0;
}

uint64_t CsvOStreamImp::WriteTo(IFileIO* file) {
  if (!file) throw Exception(tStatus::BadHandle, u"No file interface given!");
  TextEncoder encoder(*file, config_.encoding);
  WriteSpilled(encoder);
  encoder.Write(text_);

  // If the encoder throws, this is not reached and the text stays for another call.
  text_.clear();
  atLineStart_ = true;
  linesSinceSpill_ = spilledLength_ = 0;
  spill_.Reset();
  return encoder.BytesWritten();
}

void CsvOStreamImp::WriteSpilled(TextEncoder& encoder) {
  std::u16string piece;
  for (uint64_t done = 0; done < spilledLength_; done += piece.size()) {
    piece.resize(std::min(kPieceLength, spilledLength_ - done));
    spill_.Get()->ReadAt(done * sizeof(char16_t), piece.size() * sizeof(char16_t), piece.data());
    // A surrogate pair must not be split between two Write calls. If the last of 32768 units is a
    // high surrogate, 32767 are written and the next read starts with it. The size check keeps a
    // lone one from leaving an empty piece, with which the loop would never advance.
    if (piece.size() > 1 && IsHighSurrogate(piece.back())) {
      piece.pop_back();  // joins the next piece
    }
    encoder.Write(piece);
  }
}

}  // namespace qo::util::file
