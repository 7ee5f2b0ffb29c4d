#pragma once

#include "Quillbook/host/documents/SourceControl.h"

// An external parameter, as a link to the document of its source.
class YORRymParmExternalSourceControl : public YORDocumentExternalLink {
 public:
  bool NeedsProjection() const override { return false; }
  bool CanSolveSource() const override { return true; }
  bool CanSynchronizeSource() const override { return true; }
};

// A parameter that has a value in one of its link attributes.
extern "C" int YORRymParmExternalSourceControlPreCond(YORBaseUnknown* object, const IID& id);
