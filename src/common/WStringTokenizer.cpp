/*
 * Each call resumes at a saved offset and overwrites the one token buffer.
 */
#include "common/WStringTokenizer.h"

#include <algorithm>

const std::u16string* WStringTokenizer::NextToken(std::u16string_view skipChars,
                                                  std::u16string_view delimiters) {
  const size_t start = text_.find_first_not_of(skipChars, position_);
  if (start == text_.npos) {
    position_ = text_.size();
    return nullptr;
  }
  const size_t end = std::min(text_.find_first_of(delimiters, start), text_.size());
  token_.assign(text_, start, end - start);
  // This may lie one past the end, where the next search finds nothing.
  position_ = end + 1;
  return &token_;
}
