#pragma once

#include "Quillbook/host/knowledge/Parameter.h"

namespace YORVudServices {

// The feature that a parameter's value is; null for any other value, and for a null parameter.
inline YORISpecObject_var UnderlyingSpec(const YORIRymParm_var& parameter) {
  return parameter ? parameter->Value().AsObject() : nullptr;
}

}  // namespace YORVudServices
