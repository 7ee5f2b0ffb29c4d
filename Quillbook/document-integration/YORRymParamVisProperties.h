#pragma once

#include "Quillbook/host/visualization/VisProperties.h"

// Parameters, relations and their sets have no geometry to colour.
class YORRymParamVisProperties : public YORExtIBasicVisProperties {
 public:
  HRESULT IsGeomTypeDefined(YORVisGeomType) const override { return E_FAIL; }
};
