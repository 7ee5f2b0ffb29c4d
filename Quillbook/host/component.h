// The component model: reference-counted objects, their interfaces and handles, events, errors and traces.
#pragma once

#include "Quillbook/host/component/BaseUnknown.h"
#include "Quillbook/host/component/Diagnostics.h"
#include "Quillbook/host/component/Events.h"
#include "Quillbook/host/component/Handle.h"
#include "Quillbook/host/component/List.h"
#include "Quillbook/host/component/ScopedValue.h"
