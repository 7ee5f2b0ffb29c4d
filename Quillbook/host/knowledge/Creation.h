#pragma once

#include "Quillbook/host/knowledge/Parameter.h"

namespace YORVudServices {

// A new parameter under the destination; a root keeps it in its current set. Null when the destination takes none.
YORIRymParm_var CreateParmFromSelectedFeature(const YORIRymType_var& type, const YORIParmPublisher_var& destination);

// Tells a new knowledge object which literals root it belongs to.
void BindToLiteralsRoot(const YORISpecObject_var& object, const YORIParmPublisher_var& root);

}  // namespace YORVudServices
