// Taking a parameter of one document into another.
#pragma once

#include "Quillbook/host/knowledge/Parameter.h"
#include "Quillbook/host/visualization/PathElement.h"

YOR_HANDLE(YORIVudInternalFactory);
YOR_HANDLE(YORIExternalParmRestore);

// What a container answers. The copies have no father.
class YORIVudInternalFactory : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIVudInternalFactory)
  // A copy with the source's name and content, which may point to the source. Null when there can be none.
  virtual YORIRymParm_var ImportParameter(const YORIRymParm_var& source, bool keepLink) = 0;

  // A linked copy of the parameter on the source path, for use in the target. Null unless it is published.
  virtual YORIRymParm_var ImportPublished(const YORPathElement& source, const YORPathElement& target) = 0;
};

// What an external parameter answers.
class YORIExternalParmRestore : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIExternalParmRestore)
  // Connects it to the parameter that it points to, now or once that is loaded.
  virtual void Restore() = 0;
};
