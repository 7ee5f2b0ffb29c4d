#pragma once

#include "Quillbook/host/knowledge/Parameter.h"

namespace YORVUDInspectorHowAgent {
// How to change a parameter: all those on which its value depends through active relations, the nearest first.
YORListValYORBaseUnknown_var Analyse(const YORIRymParm_var& parameter);
}  // namespace YORVUDInspectorHowAgent
