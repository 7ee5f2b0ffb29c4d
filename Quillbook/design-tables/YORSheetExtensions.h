// The sheet of a design table in the specification tree.
#pragma once

#include "Quillbook/document-integration/YORPuxNavigAdapter.h"
#include "Quillbook/document-integration/YORRymGraphModify.h"
#include "Quillbook/host/features/CutAndPaste.h"
#include "Quillbook/host/frame/ObjectMenu.h"

class YORSheetGraphModify : public YORRymGraphModify {
 public:
  void UpdateElem(YORNavigInstance* instance) override;
};

class YORSheetGraphNavig : public YORPuxNavigAdapter {
 public:
  // "Sheet (3)" for the third sheet of a spreadsheet.
  YORListValYORUnicodeString GetNodeLabels() override;
};

// Adds no entry, and makes Cut and Delete unavailable.
class YORSheetSubMenu : public YORExtIContextualSubMenu {
 public:
  YORCmdAccesses GetContextualSubMenu() override;
};

// A sheet is never deleted on its own.
class YORSheetCCP : public ObjectCCP_SPEC {
 public:
  bool BoundaryRemove(Objects& objects, const Objects* others, const YORFormat* format) override;
};
