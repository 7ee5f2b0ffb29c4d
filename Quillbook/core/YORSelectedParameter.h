#pragma once

#include "Quillbook/host/knowledge/Parameter.h"
#include "Quillbook/host/visualization/PathElement.h"

// The parameter that a picked or selected path stands for through its parameter selector: the parameter itself, or
// that of a dimension. Null when the path has no selector or the selector gives none.
inline YORIRymParm_var YORSelectedParameterOn(const YORPathElement& path) {
  const YORIParmSelector_var selector = path.Find<YORIParmSelector>();
  return selector ? selector->GetSelectedParameter() : nullptr;
}
