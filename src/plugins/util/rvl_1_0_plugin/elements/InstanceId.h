#pragma once

#include <cstdint>
#include <string_view>

#include "common/WStringTokenizer.h"
#include "qo/kbl/StringBase.h"

// An id names an instance within its entity, by its place in the file:
//
//   "3"     a root, a group or a register comment
//   "0 12"  a channel, and its local column, submatrix and sequence: group and channel index
//   "#4"    an instance that the host has created and that has no place yet
namespace rvl_1_0 {

inline constexpr char16_t kProvisionalIdMark = u'#';

inline bool IsProvisionalId(const qo::kbl::String& id) noexcept {
  return id.View().starts_with(kProvisionalIdMark);
}

qo::kbl::String FormatIndex(uint32_t index);
qo::kbl::String FormatTwoIndexes(uint32_t group, uint32_t channel);
void AppendIndex(qo::kbl::String& out, uint32_t index);

// What is no number reads as 0. Fewer than two words throw cErrCodeVu::InvalidInstance.
uint32_t ParseIndex(const qo::kbl::String& id) noexcept;
void ParseTwoIndexes(const qo::kbl::String& id, uint32_t& group, uint32_t& channel);

// A WStringTokenizer for ids.
class KeyTokenizer {
 public:
  explicit KeyTokenizer(const qo::kbl::String& text) : tokenizer_(text.View()) {}

  // Null at the end. The token lives until the next call.
  const qo::kbl::String* NextToken(std::u16string_view skipChars, std::u16string_view stopChars);

 private:
  qo::kbl::String token_;
  WStringTokenizer tokenizer_;
};

}  // namespace rvl_1_0
