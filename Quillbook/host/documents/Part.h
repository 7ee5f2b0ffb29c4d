#pragma once

#include "Quillbook/host/features/SpecObject.h"

YOR_HANDLE(YORIPrtPart);
YOR_HANDLE(YORIPrtContainer);
YOR_HANDLE(YORISketch);
YOR_HANDLE(YORIDimCst);

// The root of a part document, of late type "MechanicalPart".
class YORIPrtPart : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIPrtPart)
  // The reference product that stands for the part in assemblies.
  virtual YORISpecObject_var GetProduct() const = 0;

  // The in-work object: the part itself until another is set, and again when that one is removed.
  virtual YORISpecObject_var GetCurrentFeature() const = 0;
  virtual void SetCurrentFeature(const YORISpecObject_var& feature) = 0;
};

// The container of a part document.
class YORIPrtContainer : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIPrtContainer)
  virtual YORISpecObject_var GetPart() const = 0;
};

// Marks a sketch, of late type "PRTSketch".
class YORISketch : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORISketch)
};

// Marks a dimension constraint. Its YORIParmSelector gives the parameter that holds its value.
class YORIDimCst : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIDimCst)
};
