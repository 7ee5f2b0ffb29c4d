// Taking a parameter of one document into another.
#pragma once

#include "Quillbook/host/knowledge/Parameter.h"
#include "Quillbook/host/visualization/PathElement.h"

YOR_HANDLE(YORIVudInternalFactory);
YOR_HANDLE(YORIExternalParmRestore);
YOR_HANDLE(YORISpecImport);

// What a container answers. The copies have no father; a linked one in a document has been restored.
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

// What a parameter answers, to be imported.
class YORISpecImport : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORISpecImport)
  // Whether the link is to pass through a publication where there is one.
  enum class Mode { AsUserPrefers = -1, Direct = 0, Published = 1 };

  virtual HRESULT CheckImportable() const = 0;

  // For objects that are imported in two steps.
  virtual HRESULT PrepareImport() = 0;
  virtual YORISpecObject_var ImportPrepared() = 0;

  // What stands for it in the destination; null when there can be nothing.
  virtual YORISpecObject_var Import(const YORPathElement& source, const YORPathElement& destination, Mode mode) = 0;
};

namespace YORRymParmFeatureSimple {
// Takes away the parameter's link attributes, and its link object. It keeps its value and its place.
void Break(const YORIRymParm_var& parameter);
}  // namespace YORRymParmFeatureSimple

// The parameter that the pointed element stands for, as a dimension constraint does for its value; otherwise null.
YORIRymParm_var YORRymResolveLiteralReference(const YORBaseUnknown_var& element);
