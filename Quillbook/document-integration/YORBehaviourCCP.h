#pragma once

#include "Quillbook/host/features/CutAndPaste.h"

// Gives a pasted behaviour to the object that it was pasted onto.
class YORBehaviourCCP : public ObjectCCP_SPEC {
 public:
  bool Update(Associations& associations, const YORFormat* format, const YORPasteTargets* targets) override;
};
