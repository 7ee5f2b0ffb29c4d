#pragma once

#include "Quillbook/host/features/CutAndPaste.h"

// The copy-and-paste adapter of lists.
class YORVudListCCP : public ObjectCCP_SPEC {
 public:
  // Names a pasted list, and places it if it is the user's and did not come with its owner.
  bool Update(Associations& associations, const YORFormat* format, const YORPasteTargets* targets) override;

  // A list that is not the user's stays, with a warning, unless it is linked to another document.
  bool BoundaryRemove(Objects& objects, const Objects* others, const YORFormat* format) override;
};
