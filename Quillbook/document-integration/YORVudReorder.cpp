/*
 * Checks and carries out moves in which this object is the destination. Move asks the moved object
 * whether it can leave, then Place asks the destination whether it accepts and changes the tree.
 * The name and the parameter events follow last, since both depend on the new father.
 */
#include "Quillbook/document-integration/YORVudReorder.h"

#include "Quillbook/host/knowledge/Relation.h"
#include "Quillbook/host/knowledge/Sets.h"
#include "Quillbook/host/text/Catalog.h"

namespace {

constexpr YORMsgCatalog kTexts("YORVudReorder");

// The constant false lets a check end in "condition || Refuse(...)": a true condition skips the
// call, and a failed one writes the text. A null refusal means that the caller wants no text.
bool Refuse(std::string_view key, YORUnicodeString* refusal) {
  if (refusal) *refusal = kTexts(key);
  return false;
}

bool IsSet(const YORISpecObject_var& feature) {
  return feature.Answers<YORIRymParameterSet>() || feature.Answers<YORIRymRelationSet>();
}

bool IsExternalSet(const YORISpecObject_var& feature) { return feature->GetName() == YORRYM_SPEC_ExternalParameterSet; }

bool CanReach(const YORISpecObject_var& moved, const YORISpecObject_var& destination, YORUnicodeString* refusal) {
  // The destination is dereferenced without a test, so callers must rule out null first. A null
  // moved object is refused with the container text.
  if (!moved || moved->GetFeatContainer() != destination->GetFeatContainer()) {
    return Refuse("ErrorContainer.Text", refusal);
  }
  return !YORRymParmServices::IsUnder(moved, destination) || Refuse("ErrorUnder.Text", refusal);
}

// The empty name keeps the present one.
YORUnicodeString NameInItsPlace(const YORISpecObject_var& feature) {
  // Relative to the current father, so this gives the new name only when called after the move.
  if (const YORIRymParm_var parameter = feature) return parameter->RelativeName(feature->GetFather());
  const YORIRymNaming_var naming = feature;
  return naming ? naming->Name() : YORUnicodeString();
}

// Their paths have changed.
void NotifyParametersOf(const YORIParmPublisher_var& publisher) {
  if (!publisher) return;
  YORListValYORBaseUnknown_var objects = publisher->GetAllChildren(YORIRymParm::Id());
  // The moved object is not left to its own children's list but added, so that it is signalled as
  // well.
  objects.Append(publisher);
  for (const YORIParmEvents_var& events : YOROnly<YORIParmEvents>(objects)) events->SignalChange();
}

}  // namespace

bool YORVudReorder::CanBeMoved(YORUnicodeString* refusal) const {
  const YORISpecObject_var father = YORRym_GetFather(this);
  // This refusal leaves the text untouched, so a caller cannot rely on a message after each false.
  if (!IsSet(father)) return false;
  if (IsExternalSet(this)) return Refuse("ErrorExtparamSel.Text", refusal);
  return !IsExternalSet(father) || Refuse("ErrorExtparamSetSel.Text", refusal);
}

bool YORVudReorder::AcceptsInside(const YORIVudReorderObject_var& moved, YORUnicodeString* refusal) const {
  const YORISpecObject_var destination = this;
  if (!destination) return false;
  if (IsExternalSet(destination)) return Refuse("ErrorDestExtSetSel.Text", refusal);
  if (!CanReach(moved, destination, refusal)) return false;
  return IsSet(destination) || Refuse("ErrorDestSel.Text", refusal);
}

bool YORVudReorder::AcceptsAfter(const YORIVudReorderObject_var& moved, YORUnicodeString* refusal) const {
  const YORISpecObject_var destination = this;
  if (!destination) return true;
  if (!CanReach(moved, destination, refusal)) return false;
  const YORISpecObject_var father = destination->GetFather();
  // Accepted by this check, yet Place finds no siblings without a father, so Move still fails.
  if (!father) return true;
  if (IsExternalSet(father)) return Refuse("ErrorDestExtSel.Text", refusal);
  return (IsSet(father) && father.Answers<YORIVudReorderObject>()) || Refuse("ErrorDestSel.Text", refusal);
}

HRESULT YORVudReorder::Move(const YORIVudReorderObject_var& moved, Position position) {
  // Evaluated left to right: Place, which changes the tree, is not reached unless the object
  // exists and can be moved.
  if (!moved || !moved->CanBeMoved() || !Place(moved, position)) return E_FAIL;
  UpdatePastedObjectName(moved, NameInItsPlace(moved));
  NotifyParametersOf(moved);
  return S_OK;
}

bool YORVudReorder::Place(const YORIVudReorderObject_var& moved, Position position) {
  if (position == Position::Into) return AcceptsInside(moved) && YORISpecObject_var(moved)->MoveUnder(this);
  const YORIDescendants_var siblings = YORRym_GetFather(this);
  // With this object at position 2, the moved one is inserted at 3. A position other than Into or
  // After gives false, and so E_FAIL from Move.
  return position == Position::After && siblings && AcceptsAfter(moved) &&
         siblings->InsertAt(siblings->GetPosition(this) + 1, moved);
}
