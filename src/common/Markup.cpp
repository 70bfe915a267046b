#include "common/Markup.h"

#include <algorithm>
#include <string>

namespace {

// The first occurrence of `closingTag`, "</name>", at or after `position`.
//
// A name holds no '>', so the tag's only '>' is its last unit: each '>' of the text is tried in
// turn, comparing backwards from it, and a comparison never passes the '>' before it. The search is
// therefore linear in the text, however much the tag overlaps itself.
size_t FindClosingTag(std::u16string_view text, size_t position, std::u16string_view closingTag) {
  const size_t last = closingTag.size() - 1;
  for (size_t gt = text.find(u'>', position + last); gt != text.npos;
       gt = text.find(u'>', gt + 1)) {
    size_t matched = 1;
    while (matched <= last && text[gt - matched] == closingTag[last - matched]) ++matched;
    if (matched > last) return gt - last;
  }
  return text.npos;
}

}  // namespace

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
  const size_t contentEnd = FindClosingTag(text, close + 1, closingTag);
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
