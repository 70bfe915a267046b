#pragma once

#include <optional>
#include <string_view>

// One element of the markup in which parameter strings and instance keys are written:
// `<name attributes>content</name>`. It is no XML: nothing is escaped, and the content, other
// elements included, runs to the first closing tag of the same name.
//
// The views point into the text that was searched.
struct MarkupElement {
  std::u16string_view name;
  std::u16string_view attributeText;
  std::u16string_view content;
  size_t end = 0;  // the position after the closing tag
};

// The element that begins at the first '<' at or after `position`; nothing if there is none or it
// is not closed. With `trim` its content has no blanks and TABs at either end. Takes time linear in
// the text from `position` to the element's end, or to the end of the text if it is not closed.
std::optional<MarkupElement> FindMarkupElement(std::u16string_view text, size_t position,
                                               bool trim);
