#pragma once

#include "Quillbook/host/features/SpecObject.h"

YOR_HANDLE(YORIRymKnowledgeHaldenLink);

class YORIRymKnowledgeHaldenLink : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIRymKnowledgeHaldenLink)
  // Whether data management has left a proxy in place of what the object refers to.
  virtual bool HoldsProxy() const = 0;
};

struct YORSafeSaveStatus {
  bool isSafe = true;
  YORUnicodeString message;  // why it is not

  explicit operator bool() const { return isSafe; }
};

namespace YORRymParmServices {
// Whether the object's document can be saved to data management as it is.
YORSafeSaveStatus IsPDMSafeSavable(const YORBaseUnknown_var& object);
}  // namespace YORRymParmServices

namespace YOROmbClusterPublicService {
bool IsAClusterContainer(const YORIContainer_var& container);
}
