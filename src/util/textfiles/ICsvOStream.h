#pragma once

#include <cstdint>

#include "common/CountedPtr.h"
#include "qo/kbl/StringBase.h"
#include "util/binaryfiles/IFileIO.h"
#include "util/conv/TimeRecord.h"

namespace qo::util::file {

// Composes CSV text field by field and hands all of it to a file at the end. Beyond a few lines the
// text waits in a temporary file, so any number of rows takes the same memory.
//
// It writes the dialect that the reader which created it has at the time; only the decimal point is
// fixed at creation. After a failure (Exception or std::bad_alloc), release the writer: the line it
// was at is unfinished.
class ICsvOStream {
 public:
  // Each writes one field, after a delimiter unless it is the first of its line.
  virtual void WriteEmpty() = 0;
  virtual void WriteTime(const conv::TimeRecord& value) = 0;
  virtual void WriteInt64(int64_t value) = 0;
  virtual void WriteInt32(int32_t value) = 0;
  virtual void WriteInt16(int16_t value) = 0;
  // As "%.15g" does. NaN and the infinities leave the field empty.
  virtual void WriteDouble(double value) = 0;
  virtual void WriteFloat(float value) = 0;
  // In quotes if the dialect has them. Nothing in the text is escaped.
  virtual void WriteString(const kbl::String& value) = 0;

  // The same for chaining.
  virtual ICsvOStream& StreamEmpty() = 0;
  virtual ICsvOStream& StreamLineEnd() = 0;
  virtual ICsvOStream& StreamTime(const conv::TimeRecord& value) = 0;
  virtual ICsvOStream& StreamInt64(int64_t value) = 0;
  virtual ICsvOStream& StreamInt32(int32_t value) = 0;
  virtual ICsvOStream& StreamDouble(double value) = 0;
  virtual ICsvOStream& StreamString(const kbl::String& value) = 0;
  virtual ICsvOStream& StreamText(const char16_t* value) = 0;

  // A whole line. Throws within a line, and in a dialect without comments.
  virtual void WriteComment(const kbl::String& text) = 0;
  // The line-end character if the dialect has just one, else CR LF.
  virtual void NewLine() = 0;

  // Writes the text at the file's position and starts afresh. Returns the number of bytes. A
  // failure may leave any part of them in the file, or all.
  virtual uint64_t WriteTo(IFileIO* file) = 0;

  virtual uint32_t Release() = 0;
  virtual uint32_t AddRef() = 0;

 protected:
  ~ICsvOStream() = default;
};

using CsvOStreamPtr = CountedPtr<ICsvOStream>;

}  // namespace qo::util::file
