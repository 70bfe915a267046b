#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "common/Markup.h"
#include "common/WStringUtilities.h"

// Attribute names match without regard to case.
using AttributeMap = std::map<std::u16string, std::u16string, WStringLessNoCase>;

// Reads a parameter string: a flat run of markup elements such as
// `<filename readonly="yes">a.csv</filename><startrow>1</startrow>`.
//
// Element names match exactly, and only at the top level. Text between elements is passed over;
// malformed markup ends the search.
class ParamReader {
 public:
  // Copies the text. With `findFirst` the first element becomes the current one at once; with
  // `trim`, values lose the blanks and TABs around them.
  ParamReader(std::u16string_view text, bool findFirst, bool trim) { Init(text, findFirst, trim); }
  ParamReader(const ParamReader&) = delete;
  ParamReader& operator=(const ParamReader&) = delete;

  void Init(std::u16string_view text, bool findFirst, bool trim);

  // Walking the elements. Before the first one is found, the current element is empty.
  bool FindNextTag();
  std::u16string GetTagName() const { return std::u16string(current_.name); }
  std::u16string GetAttributeText() const { return std::u16string(current_.attributeText); }
  AttributeMap GetAttributes() const { return ParseAttributes(current_.attributeText); }
  std::u16string GetValue() const { return std::u16string(current_.content); }
  std::u16string GetRemainingText() const { return text_.substr(current_.end); }

  // Looking up the first element of a name, wherever the walk stands. The results stay untouched,
  // or are empty, if there is none. Only HasTag searches on past an element without a name.
  bool HasTag(std::u16string_view name) const;
  bool Contains(std::u16string_view name) const { return Find(name).has_value(); }
  bool GetTag(std::u16string_view name, std::u16string& value, std::u16string& attributeText) const;
  bool GetTag(std::u16string_view name, std::u16string& value, AttributeMap& attributes) const;
  std::u16string GetTagValue(std::u16string_view name) const;
  AttributeMap GetTagAttributes(std::u16string_view name) const;

  // The element "filename" with "&amp;", "&lt;" and "&gt;" decoded. `readOnly` tells whether its
  // attribute "readonly" is "yes".
  std::u16string GetFileName(bool& readOnly) const;
  std::u16string GetFileName() const;

  // The element "pwd", unscrambled with the key that the caller shares with whoever wrote it. It
  // holds four hexadecimal digits for each character: its code unit XOR that of the key, which
  // repeats. Empty if the element is missing or malformed. This hides a password from a glance; it
  // is no encryption.
  std::u16string GetPassword(std::u16string_view key) const;

  // Reads `name=value` pairs; a value in quotes or apostrophes may contain blanks.
  static AttributeMap ParseAttributes(std::u16string_view attributeText);

 private:
  std::optional<MarkupElement> Find(std::u16string_view name) const;

  std::u16string text_;
  MarkupElement current_;
  bool trim_ = false;
};
