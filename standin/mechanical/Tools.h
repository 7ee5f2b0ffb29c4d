#pragma once

#include "Quillbook/host/documents/Tools.h"

namespace standin {

// Attributes of a mechanical feature: the feature that it modifies, and the tool that it takes as its operand.
inline constexpr const char* kAbsorbedAttribute = "Absorbed";
inline constexpr const char* kOperandAttribute = "Operand";

// The nearest tool above the feature, or null.
YORISpecObject_var ToolAbove(const YORBaseUnknown_var& feature);

}  // namespace standin
