#pragma once

#include "Quillbook/host/features/CutAndPaste.h"

// Copies and pastes script macros, in parts only. A pasted one goes to the macros set.
class YORVudVBScriptCCP : public ObjectCCP_SPEC {
 public:
  bool BoundaryExtract(Objects& objects, const Objects* others, const YORFormat* format) override;
  bool Update(Associations& associations, const YORFormat* format, const YORPasteTargets* targets) override;
};
