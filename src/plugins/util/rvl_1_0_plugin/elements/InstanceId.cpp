/*
 * Writes and reads the ids that name a place by one index or by two with a blank between them, so
 * that group 0 and channel 12 become "0 12" and are read back from it.
 */
#include "plugins/util/rvl_1_0_plugin/elements/InstanceId.h"

#include "common/FormatWide.h"
#include "common/ParseInteger.h"
#include "plugins/util/rvl_1_0_plugin/HostObjects.h"

namespace rvl_1_0 {
namespace {

using qo::kbl::String;

constexpr char16_t kSeparator[] = u" ";

uint32_t NextIndex(KeyTokenizer& tokenizer) {
  const String* const token = tokenizer.NextToken(kSeparator, kSeparator);
  return ParseIndex(Required(token, Holdrix::cErrCodeVu::InvalidInstance));
}

}  // namespace

String FormatIndex(uint32_t index) { return FormattedNumber(u"%u", index).CStr(); }

String FormatTwoIndexes(uint32_t group, uint32_t channel) {
  String id = FormatIndex(group);
  AppendIndex(id.Append(kSeparator), channel);
  return id;
}

void AppendIndex(String& out, uint32_t index) { out.Append(FormattedNumber(u"%u", index).CStr()); }

uint32_t ParseIndex(const String& id) noexcept {
  // The number is read as signed, so a result of -1 would become the index 4294967295.
  return static_cast<uint32_t>(ParseInteger<int32_t>(id.View()).value);
}

void ParseTwoIndexes(const String& id, uint32_t& group, uint32_t& channel) {
  KeyTokenizer tokenizer(id);
  // The first index waits in a local until the second has been read. An id of one word, such as
  // "3", therefore throws with both outputs unchanged. Words after the second are ignored.
  const uint32_t first = NextIndex(tokenizer);
  channel = NextIndex(tokenizer);
  group = first;
}

const String* KeyTokenizer::NextToken(std::u16string_view skipChars,
                                      std::u16string_view stopChars) {
  const std::u16string* const token = tokenizer_.NextToken(skipChars, stopChars);
  // The word is copied into the one token_ member, so each further word overwrites the one
  // returned before.
  return token ? &(token_ = std::u16string_view(*token)) : nullptr;
}

}  // namespace rvl_1_0
