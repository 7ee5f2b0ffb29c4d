// Lists in the specification tree.
#pragma once

#include "Quillbook/document-integration/YORRymGraphModify.h"
#include "Quillbook/host/frame/ObjectMenu.h"

class YORPuxListGraphModify : public YORRymGraphModify {
 public:
  void UpdateElem(YORNavigInstance* instance) override;
};

// A list shows the members that it owns, and not those that it only refers to.
class YORListGraphNavig : public YORINavigateObject {
 public:
  YORListValYORUnicodeString GetNodeLabels() override;
  YORListValYORBaseUnknown_var GetChildren() override;
};

// A double click opens the list's panel.
class YORListEdit : public YORExtIEdit {
 public:
  YORCommand* Activate(const YORPathElement& path) override;
};
