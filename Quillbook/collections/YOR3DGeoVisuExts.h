// Lists and sets have no geometry. These give them a place in the 3D view, so that picking one shows what it holds.
#pragma once

#include "Quillbook/host/visualization/Representation.h"

class YORList3DGeoVisuExt : public YORExtIVisu {
 public:
  // A list of this size or more leaves its members alone.
  static constexpr int kMemberLimit = 5000;

  YOR3DRep_var BuildRep() override;

  // When it is the user who highlights the list, its members are preselected.
  YOR3DRep_var BuildHighlightLook(const YORPathElement& path, const YORRepPath& repPath) override;
};

// Gathers the representations of a set's children.
class YORSets3DGeoVisuExt : public YORExtIVisu {
 public:
  YOR3DRep_var BuildRep() override;

 private:
  YOR3DBagRep_var bag_;  // holds the representation that was built last, and no former one
};
