#pragma once

#include "Quillbook/host/component.h"
#include "Quillbook/host/text/UnicodeString.h"

YOR_HANDLE(YORIVudReorderObject);

// Moves knowledge objects in the specification tree. A check that refuses may say why in `refusal`, if it is given.
class YORIVudReorderObject : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIVudReorderObject)
  enum class Position { Into = 0, After = 1 };

  // These three are asked of the destination.
  virtual HRESULT Move(const YORIVudReorderObject_var& moved, Position position) = 0;
  virtual bool AcceptsInside(const YORIVudReorderObject_var& moved, YORUnicodeString* refusal = nullptr) const = 0;
  virtual bool AcceptsAfter(const YORIVudReorderObject_var& moved, YORUnicodeString* refusal = nullptr) const = 0;

  virtual bool CanBeMoved(YORUnicodeString* refusal = nullptr) const = 0;
};
