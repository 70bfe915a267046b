/*
 * Turns UTF-16 text into the bytes of a file's encoding and writes them at the file's position.
 * UTF-16 goes out straight from the caller's memory. The other encodings pass through one reused
 * buffer, so encoded bytes last only until the next call.
 */
#include "util/textfiles/TextEncoder.h"

#include "platform/CodePage.h"
#include "qo/kbl/NumericCast.h"
#include "util/binaryfiles/Exception.h"

namespace qo::util::file {
namespace {

using platform::CodePage;

// The system's code page may be UTF-8.
constexpr size_t kMostBytesPerUnit = 3;

}  // namespace

TextEncoder::TextEncoder(IFileIO& file, CsvEncoding encoding) : file_(file), encoding_(encoding) {
  using enum CsvEncoding;
  // Checked here because Encode takes whatever is neither Utf16 nor Ansi for MultiByte.
  if (encoding != Utf16 && encoding != Ansi && encoding != MultiByte) {
    throw Exception(tStatus::BadEncoding, u"No valid character encodig given!");
  }
}

void TextEncoder::Write(std::u16string_view text) {
  if (text.empty()) return;
  const std::string_view bytes = Encode(text);
  file_.Write(bytes.size(), bytes.data());
  // Counted after the call, so a Write that throws adds nothing.
  written_ += bytes.size();
}

std::string_view TextEncoder::Encode(std::u16string_view text) {
  if (encoding_ == CsvEncoding::Utf16) {
    return {reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t)};
  }
  // Room for the worst case, so one conversion is enough: 10 units get 30 bytes, and a surrogate
  // pair, 4 bytes in UTF-8, has 6.
  const auto capacity = kbl::NumericCast<int32_t>(text.size() * kMostBytesPerUnit);
  narrow_.resize(static_cast<size_t>(capacity));
  const CodePage codePage =
      encoding_ == CsvEncoding::Ansi ? CodePage::Windows1252 : CodePage::SystemAnsi;
  const auto [error, length] = platform::Narrow(codePage, text, narrow_.data(), capacity);
  if (error != platform::Error::None) {
    throw Exception(tStatus::WriteFailed, u"Writing data to file produced error!");
  }
  return {narrow_.data(), static_cast<size_t>(length)};
}

}  // namespace qo::util::file
