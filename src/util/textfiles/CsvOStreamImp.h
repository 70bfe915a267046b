/*
 * Declares a CSV writer that keeps its pending output in two parts: older text in a temporary
 * file, newer text in memory. The Stream methods call the matching Write or NewLine code and
 * return the writer, so that calls can be chained. Narrower integers and floats are widened, and
 * share one path with int64_t and double respectively.
 */
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/RefCounted.h"
#include "util/binaryfiles/FileIOTmpPtr.h"
#include "util/textfiles/CsvConfigImp.h"
#include "util/textfiles/ICsvOStream.h"
#include "util/textfiles/TextEncoder.h"

namespace qo::util::file {

class CsvOStreamImp final : public RefCounted<ICsvOStream> {
 public:
  // The configuration outlives the writer. Throws if it has no delimiter or no line end.
  explicit CsvOStreamImp(const CsvConfigImp& config);

  void WriteEmpty() override { WriteSeparator(); }
  void WriteTime(const conv::TimeRecord& value) override;
  void WriteInt64(int64_t value) override;
  void WriteInt32(int32_t value) override { WriteInt64(value); }
  void WriteInt16(int16_t value) override { WriteInt64(value); }
  void WriteDouble(double value) override;
  // Widening shows digits beyond a float's precision: 0.1f is written as 0.100000001490116.
  void WriteFloat(float value) override { WriteDouble(value); }
  void WriteString(const kbl::String& value) override { WriteText(value.View()); }

  ICsvOStream& StreamEmpty() override { return WriteEmpty(), *this; }
  ICsvOStream& StreamLineEnd() override { return NewLine(), *this; }
  ICsvOStream& StreamTime(const conv::TimeRecord& value) override {
    return WriteTime(value), *this;
  }
  ICsvOStream& StreamInt64(int64_t value) override { return WriteInt64(value), *this; }
  ICsvOStream& StreamInt32(int32_t value) override { return WriteInt32(value), *this; }
  ICsvOStream& StreamDouble(double value) override { return WriteDouble(value), *this; }
  ICsvOStream& StreamString(const kbl::String& value) override { return WriteString(value), *this; }
  ICsvOStream& StreamText(const char16_t* value) override {
    return WriteText(kbl::ViewOf(value)), *this;
  }

  void WriteComment(const kbl::String& text) override;
  void NewLine() override;
  uint64_t WriteTo(IFileIO* file) override;

 private:
  void WriteSeparator();
  void WriteText(std::u16string_view text);
  template <typename... Arguments>
  void AppendNumber(Arguments... arguments);
  void SpillIfNeeded();
  void WriteSpilled(TextEncoder& encoder);

  // A reference, so later changes to the configuration show in what is written next, except for
  // the decimal point, which is copied.
  const CsvConfigImp& config_;
  const char16_t decimalPoint_;
  // False after any field, even an empty one; a comment is then refused until the next line end.
  bool atLineStart_ = true;
  std::u16string text_;   // what follows the spilled text
  kbl::String timeText_;  // kept for its memory
  // A spill happens when this reaches 51; it stays above 50 if the spill throws.
  uint64_t linesSinceSpill_ = 0;
  FileIOTmpPtr spill_;
  uint64_t spilledLength_ = 0;  // in characters; the file is longer after a failed spill
};

}  // namespace qo::util::file
