#pragma once

#include "Quillbook/host/component.h"

YOR_HANDLE(YORIParmRestore);

// A knowledge object that keeps working state apart from what its document holds. Not every one answers it.
class YORIParmRestore : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIParmRestore)
  // Builds that state afresh.
  virtual void Restore() = 0;
};
