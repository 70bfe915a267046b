#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "common/RefCounted.h"
#include "util/conv/INumericFormat.h"

namespace qo::util::conv {

// Converts a field where it lies if the notation is a common one, and otherwise a copy of it that
// is translated into the plain notation.
class NumericFormatImp final : public RefCounted<INumericFormat> {
 public:
  static constexpr size_t kMaxLength = 60;

  void SetDecimalPoint(char16_t ch) override;
  char16_t GetDecimalPoint() const override { return decimalPoint_; }
  void SetThousandsSeparator(char16_t ch) override;
  void SetExponentDelimiter(char16_t ch) override;

  double ToDouble(const char16_t* text, int32_t count) const override;
  double ToDouble(const char16_t* text, const char16_t*& end) const override;
  int32_t ToInt32(const char16_t* text, int32_t count) const override;
  int32_t ToInt32(const char16_t* text, const char16_t*& end) const override;
  int64_t ToInt64(const char16_t* text, int32_t count) const override;
  int64_t ToInt64(const char16_t* text, const char16_t*& end) const override;
  uint32_t ToUInt32(const char16_t* text, const char16_t*& end) const override;
  uint64_t ToUInt64(const char16_t* text, const char16_t*& end) const override;
  bool HoldsNumber(const char16_t* text, int32_t count) const override;

 private:
  using Buffer = std::array<char16_t, kMaxLength>;

  void NoteSettings() noexcept;
  std::u16string_view Translate(std::u16string_view text, Buffer& buffer) const noexcept;
  // Calls `read` with the text in the plain notation, and with the character that is a decimal
  // point there besides '.'.
  template <typename Read>
  auto InPlainNotation(const char16_t* text, int32_t count, Read read) const noexcept;
  template <typename Number>
  Number Convert(const char16_t* text, int32_t count) const noexcept;

  char16_t decimalPoint_ = u'.';
  std::optional<char16_t> thousandsSeparator_;
  char16_t exponentUpper_ = u'E';
  char16_t exponentLower_ = u'e';
  bool needsTranslation_ = false;
};

}  // namespace qo::util::conv
