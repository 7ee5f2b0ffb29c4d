#pragma once

#include "Quillbook/host/features/CutAndPaste.h"
#include "Quillbook/host/knowledge/Relation.h"

// Copies, pastes and deletes relations. One that is pasted into another document gets local copies of the parameters
// that did not come with it.
class YORRymRelationCCP : public ObjectCCP_SPEC {
 public:
  bool BoundaryExtract(Objects& objects, const Objects* others, const YORFormat* format) override;
  bool Update(Associations& associations, const YORFormat* format, const YORPasteTargets* targets) override;
  bool BoundaryRemove(Objects& objects, const Objects* others, const YORFormat* format) override;

 private:
  class Paster;

  // For a relation that is being dragged: its original, if that is active. The copy that is dropped takes over from it.
  YORIRymRelation_var draggedOriginal_;
};
