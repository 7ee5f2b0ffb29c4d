// Equivalent dimensions in the specification tree.
#pragma once

#include "Quillbook/document-integration/YORPuxNavigAdapter.h"
#include "Quillbook/document-integration/YORRymGraphModify.h"
#include "Quillbook/host/frame/ObjectMenu.h"

// A double click opens their panel, unless they are temporarily broken.
class YOREquivalentDimensionsEdit : public YORExtIEdit {
 public:
  YORCommand* Activate(const YORPathElement& path) override;
};

class YOREquivalentDimensionsIcon : public YORIIcon {
 public:
  YORString GetIconName() const override;
};

// Only the user's are shown, with their value as their one child.
class YOREquivalentDimensionsGraphNavig : public YORPuxNavigAdapter, public YORINavigateFilter {
 public:
  YORListValYORUnicodeString GetNodeLabels() override { return {YORPuxNodeName(this)}; }
  YORListValYORBaseUnknown_var GetChildren() override;
  bool IsShownUnder(const YORINavigateObject_var& parent) override;
};

class YORPuxEquivalentDimensionsGraphModify : public YORRymGraphModify {
 public:
  void UpdateElem(YORNavigInstance* instance) override;
};
