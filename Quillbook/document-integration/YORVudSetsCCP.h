#pragma once

#include "Quillbook/host/features/CutAndPaste.h"

// Copies, pastes and deletes the sets of parameters, of relations and of macros. It asks before hidden contents go.
class YORVudSetsCCP : public ObjectCCP_SPEC {
 public:
  bool BoundaryExtract(Objects& objects, const Objects* others, const YORFormat* format) override;
  bool Update(Associations& associations, const YORFormat* format, const YORPasteTargets* targets) override;
  bool BoundaryRemove(Objects& objects, const Objects* others, const YORFormat* format) override;
};
