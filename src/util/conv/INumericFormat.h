#pragma once

#include <cstdint>

#include "common/CountedPtr.h"

namespace qo::util::conv {

// Reads the text of a field as a number, in the notation of one file.
//
// No conversion allocates or fails. It reads the number at the start of the text, and gives 0 if
// there is none; it looks at no more than 60 characters, thousands separators not counted. Doubles
// follow DecimalScanner.h, integers ParseInteger: they saturate.
class INumericFormat {
 public:
  virtual uint32_t Release() = 0;
  virtual uint32_t AddRef() = 0;

  // '.' and the usual exponent letters keep their meaning unless they are given another. Where two
  // settings name one character, the thousands separator comes first, then the decimal point.
  virtual void SetDecimalPoint(char16_t ch) = 0;
  virtual char16_t GetDecimalPoint() const = 0;
  // Passed over wherever it stands. At first there is none.
  virtual void SetThousandsSeparator(char16_t ch) = 0;
  // In upper and in lower case.
  virtual void SetExponentDelimiter(char16_t ch) = 0;

  // With a `count`, the text ends after so many characters or at a NUL, and the settings apply.
  //
  // With an `end`, it ends at a NUL, blank, TAB, LF or CR or after 60 characters, which is where
  // `end` then points, and the settings do not apply. Only this form knows "NaN", "INF" and "-INF".
  virtual double ToDouble(const char16_t* text, int32_t count) const = 0;
  virtual double ToDouble(const char16_t* text, const char16_t*& end) const = 0;
  virtual int32_t ToInt32(const char16_t* text, int32_t count) const = 0;
  virtual int32_t ToInt32(const char16_t* text, const char16_t*& end) const = 0;
  virtual int64_t ToInt64(const char16_t* text, int32_t count) const = 0;
  virtual int64_t ToInt64(const char16_t* text, const char16_t*& end) const = 0;
  // The low 32 bits of ToInt64.
  virtual uint32_t ToUInt32(const char16_t* text, const char16_t*& end) const = 0;
  virtual uint64_t ToUInt64(const char16_t* text, const char16_t*& end) const = 0;

  // Whether the conversions with a `count` read a number from the text, rather than giving 0 for
  // none: after white space and a sign, a digit, or the decimal point and a digit.
  virtual bool HoldsNumber(const char16_t* text, int32_t count) const = 0;

 protected:
  ~INumericFormat() = default;
};

using NumericFormatPtr = CountedPtr<INumericFormat>;

// A format with the decimal point '.'. The caller owns the one reference. Throws std::bad_alloc.
INumericFormat* CreateNumericFormat();

}  // namespace qo::util::conv
