#pragma once

#include "Quillbook/host/component/Handle.h"

// Marks the feature in which an optimization keeps a design table of the steps that it took.
class YORIOptimizationLog : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIOptimizationLog)
};
