// A design table in the specification tree.
#pragma once

#include "Quillbook/document-integration/YORPuxNavigAdapter.h"
#include "Quillbook/document-integration/YORRymGraphModify.h"
#include "Quillbook/host/frame/ObjectMenu.h"

class YORDesignTableEdit : public YORExtIEdit {
 public:
  YORCommand* Activate(const YORPathElement& path) override;
};

class YORDesignTableGraphModify : public YORRymGraphModify {
 public:
  // A double click edits the table without opening its node, except in a record.
  void ProcessAfterAction() override;
  void UpdateElem(YORNavigInstance* instance) override;
};

class YORDesignTableGraphNavig : public YORPuxNavigAdapter, public YORINavigateFilter {
 public:
  // "Sizes [sizes.txt]"
  YORListValYORUnicodeString GetNodeLabels() override;

  // Its configuration parameter and its sheet come last.
  YORListValYORBaseUnknown_var GetChildren() override;

  bool IsShownUnder(const YORINavigateObject_var&) override { return true; }
};
