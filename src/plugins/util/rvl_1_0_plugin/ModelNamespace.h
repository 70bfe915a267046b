#pragma once

#include <string_view>

namespace rvl_1_0 {

// The name under which hosts know the model. It is compared exactly.
extern const std::u16string_view RvlModelNamespaceUri;

}  // namespace rvl_1_0
