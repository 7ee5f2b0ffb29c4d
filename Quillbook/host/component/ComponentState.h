#pragma once

#include "Quillbook/host/component/BaseUnknown.h"

// The ways in which a feature ends. It may be held long afterwards.
enum class YORComponentState { Removed = 1, Unloaded = 2 };

// An extension that derives from it is told of its feature's end; it needs no entry in the dictionary for that.
class YORIComponentState : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIComponentState)
  virtual void ChangeComponentState(YORComponentState state) = 0;
};
