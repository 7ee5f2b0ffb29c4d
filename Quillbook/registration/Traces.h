// The module's trace channels.
#pragma once

#include "Quillbook/host/component/Diagnostics.h"

// A const object is file-local by default; extern lets other sources share these.
extern const YORTrace YORParameterLockTrace;
extern const YORTrace YORExternalParameterListenerTrace;
extern const YORTrace YORSetOfEquationsTrace;
