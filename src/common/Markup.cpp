#include "common/Markup.h"

#include <algorithm>
#include <string>

std::optional<MarkupElement> FindMarkupElement(std::u16string_view text, size_t position,
                                               bool trim) {
  constexpr std::u16string_view kBlanks = u" \t";

  const size_t open = text.find(u'<', position);
  const size_t close = text.find(u'>', open);
  if (close == text.npos) return std::nullopt;
  const std::u16string_view tag = text.substr(open + 1, close - open - 1);

  MarkupElement element;
  element.name = tag.substr(0, tag.find_first_of(u" \t\n\r"));
  if (const size_t blank = tag.find_first_of(kBlanks); blank != tag.npos) {
    element.attributeText = tag.substr(blank + 1);
  }

  const std::u16string closingTag = std::u16string(u"</").append(element.name).append(u">");
  const size_t contentEnd = text.find(closingTag, close + 1);
  if (contentEnd == text.npos) return std::nullopt;
  element.end = contentEnd + closingTag.size();

  std::u16string_view content = text.substr(close + 1, contentEnd - close - 1);
  if (trim) {
    content.remove_prefix(std::min(content.find_first_not_of(kBlanks), content.size()));
    content = content.substr(0, content.find_last_not_of(kBlanks) + 1);
  }
  element.content = content;
  return element;
}
