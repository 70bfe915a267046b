#pragma once

#include "qo/kbl/Exception.h"
#include "qo/kbl/StringBase.h"

// The range errors that add a detail to the text of their base: "Out of range: <detail>".
namespace qo::kbl::exception {

class OutOfRange2 : public OutOfRange {
 public:
  explicit OutOfRange2(const LocalString& detail);
  const char* what() const noexcept override { return message_.CStr(); }

 private:
  LocalString message_;
};

class BoundExceeded2 : public BoundExceeded {
 public:
  explicit BoundExceeded2(const LocalString& detail);
  const char* what() const noexcept override { return message_.CStr(); }

 private:
  LocalString message_;
};

}  // namespace qo::kbl::exception
