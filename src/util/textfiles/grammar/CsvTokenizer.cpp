#include "util/textfiles/grammar/CsvTokenizer.h"

#include <algorithm>

#include "common/ScopeGuard.h"
#include "common/WStringUtilities.h"

namespace qo::util::file {

CsvTokenizer::CsvTokenizer(const CsvConfigImp& config, IFileIO* file, CsvEncoding encoding,
                           uint64_t position)
    : config_(config), stream_(file, encoding, position), syntax_(config), token_(syntax_) {}

// Returns the roles of the first character that has none of these, which stays unread.
Roles CsvTokenizer::SkipCharsOf(Roles roles) {
  for (;;) {
    const Character next = stream_.Peek();
    const Roles found = syntax_.RolesOf(next);
    if (!(found & roles)) return found;
    Pass(next, found, roles);
  }
}

// Consumes characters up to and including the boundary, and returns the roles of that.
Roles CsvTokenizer::SkipPast(const Boundary& boundary) {
  for (;;) {
    stream_.ScanRun([&](auto run) { run.Skip(boundary.stops); });
    const Character next = stream_.Peek();
    const Roles found = syntax_.RolesOf(next);
    Pass(next, found, boundary.roles);
    if (found & boundary.roles) return found;
  }
}

// The same, and what lies before the boundary becomes the token.
Roles CsvTokenizer::CopyPast(const Boundary& boundary) {
  token_.Clear();
  for (;;) {
    token_.Grow(stream_.ScanRun([&](auto run) { return run.Copy(boundary.stops, token_.Room()); }));
    const Character next = stream_.Peek();
    const Roles found = syntax_.RolesOf(next);
    Pass(next, found, boundary.roles);
    if (found & boundary.roles) return found;
    token_.Append(next.value);
  }
}

// At the start of a line that is not empty, whose first character has the roles `next`.
CsvTokenizer::Line CsvTokenizer::SkipCommentLines(Roles next) {
  while (next & role::kComment) {
    stream_.Consume(stream_.Peek());
    SkipPast(syntax_.LineEnd());
    next = SkipCharsOf(role::kLineEnd);
  }
  return next & role::kEndOfData ? Line::Done : Line::Open;
}

bool CsvTokenizer::HasField() {
  if (line_ == Line::Unchecked) [[unlikely]] {
    line_ = SkipCommentLines(SkipCharsOf(role::kLineEnd));
  }
  return line_ == Line::Open;
}

// Moves to the text of the field, and tells whether that is in quotes.
bool CsvTokenizer::OpenField() {
  const Roles first = SkipCharsOf(role::kTrim);
  if (!(first & role::kQuote) || (first & syntax_.FieldEnd().roles)) return false;
  stream_.Consume(stream_.Peek());
  return true;
}

void CsvTokenizer::CloseField(Roles end) noexcept {
  if (end & syntax_.LineEnd().roles) line_ = Line::Done;
}

// This and the next two run once for every line of a column, so each is compiled as one piece.
[[gnu::flatten]] bool CsvTokenizer::SkipLine() {
  if (HasField()) SkipPast(syntax_.LineEnd());
  line_ = SkipCommentLines(SkipCharsOf(role::kLineEnd));
  passedLineEnd_ = false;
  return line_ == Line::Open;
}

[[gnu::flatten]] uint64_t CsvTokenizer::SkipFields(uint64_t count) {
  uint64_t left = count;
  while (left > 0 && HasField()) {
    left -= stream_.ScanRun([&](auto run) {
      return run.SkipSeparated(syntax_.Delimiters(), syntax_.Irregular(), left);
    });
    if (left == 0) break;
    if (OpenField()) SkipPast(syntax_.Quote());
    CloseField(SkipPast(syntax_.FieldEnd()));
    --left;
  }
  return count - left;
}

[[gnu::flatten]] Field CsvTokenizer::ReadField() {
  if (!HasField()) return {CsvStatus::NoField};
  return OpenField() ? ReadQuoted() : ReadUnquoted();
}

[[gnu::noinline]] Field CsvTokenizer::ReadQuoted() {
  const uint64_t position = stream_.Tell();
  const bool closed = CopyPast(syntax_.Quote()) & role::kQuote;
  CloseField(SkipPast(syntax_.FieldEnd()));
  if (!closed) return {CsvStatus::Empty, position};
  return {CsvStatus::Value, position, token_.Length()};
}

Field CsvTokenizer::ReadUnquoted() {
  const uint64_t position = stream_.Tell();
  CloseField(CopyPast(syntax_.FieldEnd()));
  const uint64_t length = token_.Trim();
  if (length == 0) return {CsvStatus::Empty, position};
  if (length == config_.noValue.size() && IsNoValue(position)) return {CsvStatus::Empty};
  return {CsvStatus::Value, position, length};
}

// For a field that is as long as the marker.
[[gnu::noinline]] bool CsvTokenizer::IsNoValue(uint64_t position) {
  const Field field{CsvStatus::Value, position, config_.noValue.size()};
  std::u16string overflow;
  return std::ranges::equal(TextOf(field, overflow), config_.noValue, {}, ToLowerAscii);
}

std::u16string_view CsvTokenizer::TextOf(const Field& field, std::u16string& overflow) {
  if (field.length <= token_.Head().size()) return token_.Head().substr(0, field.length);
  return overflow = ReadAt(field.position, field.length);
}

std::u16string CsvTokenizer::ReadAt(uint64_t position, uint64_t length) {
  const ScopeGuard comeBack([this, here = stream_.Tell()] { stream_.SeekCached(here); });
  stream_.Seek(position);
  std::u16string text;
  ReportingShortage(kReadShortage, [&] { text.reserve(length); });
  for (char16_t ch = 0; text.size() < length && stream_.ReadChar(ch);) text.push_back(ch);
  return text;
}

std::u16string CsvTokenizer::ReadLine(uint32_t maxChars) {
  if (!HasField()) SkipLine();
  for (std::u16string text;;) {
    const Character next = stream_.Peek();
    const Roles found = syntax_.RolesOf(next);
    if (maxChars > 0 && text.size() == maxChars && !(found & role::kLineEnd)) return text;
    stream_.Consume(next);
    if (found & syntax_.LineEnd().roles) {
      line_ = Line::Done;
      return text;
    }
    text.push_back(next.value);
  }
}

}  // namespace qo::util::file
