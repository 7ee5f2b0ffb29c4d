#pragma once

#include "Quillbook/document-integration/YORPuxNavigAdapter.h"

// The navigation of scripts, actions, reactions and patterns.
class YORVudGraphNavig : public YORPuxNavigAdapter, public YORPuxHiddenFlagFilter {
 public:
  YORListValYORUnicodeString GetNodeLabels() override;
  YORListValYORBaseUnknown_var GetChildren() override;
};
