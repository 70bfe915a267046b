/*
 * Reads and writes the elements that carry instance keys and parameters. Next finds one element at
 * a time and notes where its tag and content lie, from which GetTag and GetContent cut their
 * copies.
 */
#include "plugins/util/rvl_1_0_plugin/elements/MarkupScanner.h"

#include "common/FormatWide.h"
#include "common/Markup.h"

using qo::kbl::String;

bool MarkupScanner::Next() {
  const std::optional<MarkupElement> element = FindMarkupElement(text_.View(), position_, trim_);
  if (!element) return false;
  // Offsets are kept instead of views, so they also hold in a copy of the scanner. In "<a>1</a>"
  // the tag starts at 1 and the content at 3.
  tagStart_ = static_cast<uint32_t>(element->name.data() - text_.Begin());
  tagLength_ = static_cast<uint32_t>(element->name.size());
  contentStart_ = static_cast<uint32_t>(element->content.data() - text_.Begin());
  contentLength_ = static_cast<uint32_t>(element->content.size());
  position_ = static_cast<uint32_t>(element->end);
  return true;
}

bool MarkupScanner::Contains(const String& tag) const {
  // A scanner of its own starts at the beginning, so the position of this one does not matter and
  // stays as it is.
  for (MarkupScanner scanner(text_, /*trim=*/false); scanner.Next();) {
    if (scanner.GetTag().CompareNoCase(tag) == 0) return true;
  }
  return false;
}

bool AppendMarkupElement(String& out, const char16_t* name, const char16_t* value) {
  return AppendMarkupElement(out, String(name), String(value));
}

bool AppendMarkupElement(String& out, const String& name, const String& value) {
  out.Append(MakeMarkupElement(name, value));
  return true;
}

String MakeMarkupElement(const String& name, const String& value) {
  return u"<" + name + u">" + value + u"</" + name + u">";
}

void AppendDecimal(String& out, uint32_t value) {
  // Values above 2147483647 come out negative: 4294967295 is appended as "-1".
  out.Append(FormattedNumber(u"%d", static_cast<int32_t>(value)).CStr());
}
