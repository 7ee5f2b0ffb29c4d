#pragma once

#include "Quillbook/host/component.h"

YOR_HANDLE(YORIObjectRightsRuntime);

// What the user may do to an object.
class YORIObjectRightsRuntime : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIObjectRightsRuntime)
  virtual bool CanModify() const = 0;
};
