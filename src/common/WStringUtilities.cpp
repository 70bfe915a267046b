/*
 * Folds only ASCII case when comparing, and edits text by narrowing views before copying the
 * result.
 */
#include "common/WStringUtilities.h"

#include <algorithm>

bool WStringLessNoCase::operator()(std::u16string_view a, std::u16string_view b) const noexcept {
  return std::ranges::lexicographical_compare(a, b, {}, ToLowerAscii, ToLowerAscii);
}

std::u16string TrimLeft(std::u16string_view text, std::u16string_view set) {
  // In a text made up of `set` alone the search gives npos, which min turns into the size, leaving
  // nothing.
  return std::u16string(text.substr(std::min(text.find_first_not_of(set), text.size())));
}

std::u16string TrimRight(std::u16string_view text, std::u16string_view set) {
  // Here npos + 1 is 0, with the same result.
  return std::u16string(text.substr(0, text.find_last_not_of(set) + 1));
}

std::u16string Trim(std::u16string_view text, std::u16string_view set) {
  return TrimLeft(TrimRight(text, set), set);
}

std::u16string ReplaceAll(std::u16string_view text, std::u16string_view from,
                          std::u16string_view to) {
  std::u16string result;
  // An empty `from` would match at 0 forever, so it leaves the text unchanged.
  for (size_t found; !from.empty() && (found = text.find(from)) != text.npos;) {
    result.append(text.substr(0, found)).append(to);
    text.remove_prefix(found + from.size());
  }
  return result.append(text);
}
