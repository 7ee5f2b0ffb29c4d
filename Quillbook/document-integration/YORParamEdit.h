#pragma once

#include "Quillbook/host/frame/ObjectMenu.h"

// A double click on a parameter starts its rename command.
class YORParamEdit : public YORExtIEdit {
 public:
  YORCommand* Activate(const YORPathElement& path) override;
};

// The host finds it by its name, and asks it before it edits a parameter: an external one is not edited.
extern "C" int YORParamEditTIECond(YORBaseUnknown* object, const IID& id);
