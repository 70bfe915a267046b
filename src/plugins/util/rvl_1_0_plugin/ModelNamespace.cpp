/*
 * Defines the model's namespace URI, completed at compile time by a macro.
 */
#include "plugins/util/rvl_1_0_plugin/ModelNamespace.h"

namespace rvl_1_0 {

constinit const std::u16string_view RvlModelNamespaceUri =
    u"http://" RVLCSV_MODEL_HOST "/DataModels/ZIV/RVL/1_0";

}  // namespace rvl_1_0
