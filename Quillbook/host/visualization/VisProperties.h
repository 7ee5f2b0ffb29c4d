#pragma once

#include "Quillbook/host/component.h"

YOR_HANDLE(YORIVisProperties);

enum class YORVisGeomType { Mesh, Edge, Line, Point };

// An object's graphic properties, which are kept for each kind of geometry that it has.
class YORIVisProperties : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIVisProperties)
  // A failure when the user cannot give it a colour or a line style for that kind.
  virtual HRESULT IsGeomTypeDefined(YORVisGeomType type) const = 0;
};

// The base of the extensions that implement it.
class YORExtIBasicVisProperties : public YORIVisProperties {};
