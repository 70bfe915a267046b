#pragma once

#include <cstdint>

#include "qo/kbl/StringBase.h"

// The markup of instance keys and parameter strings, as common/Markup.h describes it.

// Walks the top-level elements of a copy of a text.
class MarkupScanner {
 public:
  // With `trim`, contents have no blanks and TABs at either end.
  MarkupScanner(const qo::kbl::String& text, bool trim) : text_(text), trim_(trim) {}

  // Steps to the next element; false if there is none.
  bool Next();
  qo::kbl::String GetTag() const { return {text_, tagStart_, tagLength_}; }
  qo::kbl::String GetContent() const { return {text_, contentStart_, contentLength_}; }

  // Whether any top-level element of the whole text has this tag, without regard to case.
  bool Contains(const qo::kbl::String& tag) const;

 private:
  qo::kbl::String text_;
  uint32_t position_ = 0;
  uint32_t tagStart_ = 0;
  uint32_t tagLength_ = 0;
  uint32_t contentStart_ = 0;
  uint32_t contentLength_ = 0;
  bool trim_;
};

// "<name>value</name>". Nothing is escaped, and the result of appending is always true.
bool AppendMarkupElement(qo::kbl::String& out, const char16_t* name, const char16_t* value);
bool AppendMarkupElement(qo::kbl::String& out, const qo::kbl::String& name,
                         const qo::kbl::String& value);
qo::kbl::String MakeMarkupElement(const qo::kbl::String& name, const qo::kbl::String& value);

// As a signed number.
void AppendDecimal(qo::kbl::String& out, uint32_t value);
