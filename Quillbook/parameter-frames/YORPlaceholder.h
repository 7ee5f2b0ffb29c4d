#pragma once

#include "Quillbook/host/knowledge/Parameter.h"

// An empty, read-only text for a parameter frame that has nothing to show.
inline YORIRymParm_var YORNewPlaceholder() {
  const YORIRymParm_var placeholder = YORParmDictionary::GetVolatileFactory()->CreateString({}, {});
  placeholder->SetUserAccessMode(YORIRymParm::UserAccessMode::ReadOnly);
  return placeholder;
}
