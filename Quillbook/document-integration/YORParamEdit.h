#pragma once

#include "Quillbook/host/component.h"

// The host finds it by its name, and asks it before it edits a parameter: an external one is not edited.
extern "C" int YORParamEditTIECond(YORBaseUnknown* object, const IID& id);
