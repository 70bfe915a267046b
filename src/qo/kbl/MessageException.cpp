#include "qo/kbl/MessageException.h"

namespace qo::kbl::exception {
namespace {

LocalString WithDetail(const Exception& plain, const LocalString& detail) {
  return LocalString(plain.what()) + ": " + detail;
}

}  // namespace

OutOfRange2::OutOfRange2(const LocalString& detail) : message_(WithDetail(OutOfRange(), detail)) {}

BoundExceeded2::BoundExceeded2(const LocalString& detail)
    : message_(WithDetail(BoundExceeded(), detail)) {}

}  // namespace qo::kbl::exception
