#pragma once

#include "Quillbook/core/YORRymSelectionDlg.h"
#include "Quillbook/host/knowledge/Parameter.h"
#include "Quillbook/host/visualization/PathElement.h"

// The parameter that a picked or selected path stands for through its parameter selector: the parameter itself, or
// that of a dimension. Null when the path has no selector or the selector gives none.
inline YORIRymParm_var YORSelectedParameterOn(const YORPathElement& path) {
  const YORIParmSelector_var selector = path.Find<YORIParmSelector>();
  return selector ? selector->GetSelectedParameter() : nullptr;
}

// A picked parameter selector: the parameter that it gives goes to the dialog, if there is one.
inline void YORHandSelectedParameter(const YORPathElement& path, YORRymSelectionDlg* dialog) {
  const YORIRymParm_var parameter = YORSelectedParameterOn(path);
  if (parameter && dialog) dialog->OnLiteralSelection(parameter);
}

// A picked publisher: a parameter on its path goes to the dialog, if there is one. False when the path holds no
// parameter, and the pick is then the publisher itself.
inline bool YORHandParameterOnPath(const YORPathElement& path, YORRymSelectionDlg* dialog) {
  const YORIRymParm_var parameter = path.Find<YORIRymParm>();
  if (parameter && dialog) dialog->OnLiteralSelection(parameter);
  return parameter != nullptr;
}
