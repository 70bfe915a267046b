#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

#include "common/FormatWide.h"
#include "host/ErrorCode.h"
#include "qo/kbl/StringBase.h"

namespace Holdrix {

// The place and code with which a message begins. Hosts and their users know messages by these, so
// they are named constants that do not move with the code.
struct MessageHead {
  const char* sourceFile;
  uint32_t line;
  cErrCodeVu code;
};

// An error code with a text. Its name and layout are shared with the host.
//
//   throw ToIntMsgVu(kTooFew) << u"Only " << count << u" available!";
class ToIntMsgVu {
 public:
  ToIntMsgVu() = default;
  explicit ToIntMsgVu(cErrCodeVu code) : code_(code) {}
  ToIntMsgVu(cErrCodeVu code, const qo::kbl::String& text) : code_(code), text_(text) {}
  explicit ToIntMsgVu(const MessageHead& head) { Init(head.sourceFile, head.line, head.code); }

  // Setting the code keeps the text, and the other way round.
  ToIntMsgVu& operator=(cErrCodeVu code) noexcept {
    SetCode(code);
    return *this;
  }
  void SetCode(cErrCodeVu code) noexcept { code_ = code; }
  void SetText(const qo::kbl::String& text) { text_ = text; }
  cErrCodeVu GetCode() const noexcept { return code_; }
  const qo::kbl::String& GetText() const noexcept { return text_; }
  bool operator==(cErrCodeVu code) const noexcept { return code_ == code; }

  void Clear();

  // Starts a new message: "<stem of sourceFile>(<line>): ERROR(<code>): ".
  ToIntMsgVu& Init(const char* sourceFile, uint32_t line, cErrCodeVu code);

  // Append to the text. A null pointer appends nothing; a narrow text is in the ANSI code page.
  ToIntMsgVu& operator<<(const qo::kbl::String& text);
  ToIntMsgVu& operator<<(const char16_t* text);
  ToIntMsgVu& operator<<(const char* text);
  ToIntMsgVu& operator<<(double number);
  ToIntMsgVu& operator<<(std::signed_integral auto number) {
    return *this << FormattedNumber(u"%I64i", int64_t{number}).CStr();
  }
  ToIntMsgVu& operator<<(std::unsigned_integral auto number) {
    return *this << FormattedNumber(u"%I64u", uint64_t{number}).CStr();
  }

 private:
  cErrCodeVu code_ = cErrCodeVu::NoError;
  qo::kbl::String text_;
};

}  // namespace Holdrix
