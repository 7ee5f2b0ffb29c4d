#pragma once

#include "Quillbook/host/component.h"

YOR_HANDLE(YORIList);

// A parameter whose value is a list of features.
class YORIList : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIList)
  // Tells those who show it, or listen to it, that its members have changed.
  virtual void Refresh() = 0;
};
