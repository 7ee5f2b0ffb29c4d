/*
 * Builds what lists and sets show in the 3D view. A list gets an empty representation, and an
 * interactive highlight is passed on to its members. A set asks its direct children for their
 * representations and puts them in a bag.
 */
#include "Quillbook/collections/YOR3DGeoVisuExts.h"

#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/host/knowledge/List.h"

YOR3DRep_var YORList3DGeoVisuExt::BuildRep() {
  const YOR3DRep_var empty = YORMake<YOR3DRep>();
  empty->SetNamingContext(true);
  return empty;
}

YOR3DRep_var YORList3DGeoVisuExt::BuildHighlightLook(const YORPathElement& path, const YORRepPath& repPath) {
  const YOR3DRep_var look = YORExtIVisu::BuildHighlightLook(path, repPath);
  const YORIList_var list = this;
  // The limit itself is excluded: a list of 4999 members has them preselected, one of 5000 does
  // not.
  if (repPath.GetInteractiveContext() == YORRepPath::Context::Interactive && list && list->GetSize() < kMemberLimit) {
    YORListValYORBaseUnknown_var members;
    YORVudListServices::FillCollectionFromList(list, members);
    YORPuxServices::HighlightElements(members, /*emptyFirst=*/false, YORPuxServices::HighlightSet::Preselected);
  }
  return look;
}

YOR3DRep_var YORSets3DGeoVisuExt::BuildRep() {
  YORListValYORBaseUnknown_var children;
  if (const YORIParmPublisher_var set = this) {
    YORStdVisitor visitor(YORI3DGeoVisu::Id(), children);
    set->VisitChildren(visitor, /*recursively=*/false);
  }

  const YOR3DBagRep_var gathered = YORMake<YOR3DBagRep>();
  gathered->SetNamingContext(true);
  for (const YORI3DGeoVisu_var child : children) {
    // A child that gives no representation is left out, so the bag may stay empty.
    if (const YOR3DRep_var representation = child->GiveRep()) gathered->AddChild(representation);
  }
  // A new outer bag replaces the former one, since adding to it would pile up the results of
  // earlier builds.
  bag_ = YORMake<YOR3DBagRep>();
  bag_->AddChild(gathered);
  return gathered;
}
