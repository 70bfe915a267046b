#pragma once

#include <cstdint>

#include "qo/kbl/StringBase.h"

namespace rvl_1_0 {

// A numbered remark on the whole file.
class IRegisterCommentData {
 public:
  virtual ~IRegisterCommentData() = default;

  virtual qo::kbl::String GetName() const = 0;
  virtual qo::kbl::String GetDescription() const = 0;
  virtual int32_t GetIndex() const = 0;
};

}  // namespace rvl_1_0
