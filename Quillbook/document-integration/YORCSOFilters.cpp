/*
 * Decides whether "Cut" and "Delete" may act on a selection, and on which of its elements.
 * IsAvailableFor judges the selection as a whole, while FilterElements copies it and drops what
 * fails the class's predicate. Both filters share Filter and hand it a different predicate.
 */
#include "Quillbook/document-integration/YORCSOFilters.h"

#include <algorithm>

#include "Quillbook/host/documents/Document.h"
#include "Quillbook/host/frame/Editor.h"
#include "Quillbook/host/knowledge/Relation.h"
#include "Quillbook/host/knowledge/Sets.h"

namespace {

using AccessMode = YORIRymParm::UserAccessMode;

bool Removes(std::string_view command) { return command == "Cut" || command == "Delete"; }

template <AccessMode mode>
bool HoldsParameter(const YORPathElement& path) {
  const YORIRymParm_var parameter = path.Find<YORIRymParm>();
  return parameter && parameter->GetUserAccessMode() == mode;
}

bool HoldsUserRelation(const YORPathElement& path) {
  const YORIRymNaming_var relation = path.Find<YORIRymNaming>();
  return relation && relation->GetState() == YORIRymNaming::State::User;
}

bool IsRelationSetWithOptimizations(const YORIParmPublisher_var& object) {
  return object.Answers<YORIRymRelationSet>() && !object->DirectChildren<YORIRymOptimizationSet>().IsEmpty();
}

bool IsInOptimizationWorkshop() {
  const YORIUIActivate_var active = YORCurrentUIActivePath().Find<YORIUIActivate>();
  return active && active->GetWorkshopName() == "SagWorkshop";
}

// The access mode is searched for along the path, but the two optimization tests look at the leaf
// alone. An optimization set is protected only while its workshop is the active one.
bool IsProtected(const YORPathElement& path) {
  return HoldsParameter<AccessMode::ReadOnly>(path) || IsRelationSetWithOptimizations(path.Leaf()) ||
         (path.Leaf().Answers<YORIRymOptimizationSet>() && IsInOptimizationWorkshop());
}

// The caller's list is overwritten. If one of three selected elements passes, "Cut" leaves that
// one and returns S_OK; if none passes, the list ends up empty and the result is E_FAIL.
HRESULT Filter(std::string_view command, const YORCSO* selection, bool (*isRemovable)(const YORPathElement&),
               YORListValYORPathElement& elements) {
  if (!selection) return E_FAIL;
  elements = selection->Elements();
  if (Removes(command)) elements.RemoveIf(std::not_fn(isRemovable));
  return elements.IsEmpty() ? E_FAIL : S_OK;
}

}  // namespace

HRESULT YORParameterSetCSOFilter::IsAvailableFor(std::string_view command, const YORCSO* selection) const {
  if (!Removes(command)) return S_OK;
  if (!selection || !YORFrmEditor::GetCurrentEditor()) return E_FAIL;
  // One protected element refuses the whole selection. An empty selection gets through here, but
  // then fails in FilterElements.
  return std::ranges::any_of(selection->Elements(), IsProtected) ? E_FAIL : S_OK;
}

HRESULT YORParameterSetCSOFilter::FilterElements(std::string_view command, const YORCSO* selection,
                                                 YORListValYORPathElement& elements) const {
  return Filter(command, selection, HoldsParameter<AccessMode::User>, elements);
}

HRESULT YORRelationCSOFilter::IsAvailableFor(std::string_view command, const YORCSO* selection) const {
  if (!Removes(command)) return S_OK;
  // Here one user relation is enough, because FilterElements drops the others.
  return selection && std::ranges::any_of(selection->Elements(), HoldsUserRelation) ? S_OK : E_FAIL;
}

HRESULT YORRelationCSOFilter::FilterElements(std::string_view command, const YORCSO* selection,
                                             YORListValYORPathElement& elements) const {
  return Filter(command, selection, HoldsUserRelation, elements);
}
