#pragma once

#include <string>
#include <utility>

#include "support/Checks.h"
#include "util/binaryfiles/Exception.h"

namespace test {

using FileFailure = std::pair<qo::util::file::tStatus, std::u16string>;

// The code and message with which an operation of the file libraries fails.
template <typename Action>
FileFailure FileFailureOf(Action action) {
  const auto exception = Thrown<qo::util::file::Exception>(action);
  return {exception.GetCode(), Text(exception.GetText())};
}

}  // namespace test
