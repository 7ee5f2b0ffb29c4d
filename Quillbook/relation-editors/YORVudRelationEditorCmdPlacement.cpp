// The relation's place in its document.
#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/core/YORPuxHybridBodyServices.h"
#include "Quillbook/host/knowledge/RelationAggregation.h"
#include "Quillbook/host/knowledge/Switches.h"
#include "Quillbook/relation-editors/YORVudRelationEditorCmd.h"

namespace {

using Placement = YORPuxHybridBodyServices;

bool IsPublicShapeBody(const YORISpecObject_var& feature) { return Placement::IsAShapeBody(feature) > 0; }

// Null unless the father of one of them has a place for relations.
YORIParmPublisher_var RelationHolderFor(const YORListVal<YORIRymParm_var>& outputs) {
  // The first output with a holder decides: if the second of three has one, the third is not
  // looked at.
  for (const YORIRymParm_var& output : outputs) {
    const YORIRelationAggregation_var father = YORRym_GetFather(output);
    if (const YORIParmPublisher_var holder = father ? father->GetRelationHolder() : nullptr) return holder;
  }
  return nullptr;
}

}  // namespace

// Shape bodies

// While it is edited, a relation in a body is the in-work object, so that only what comes before it can be used.
void YORVudRelationEditorCmd::EnterShapeBody() {
  const YORIPrtContainer_var container = YORRym_GetFeatContainer(relation_);
  if (!container || !Placement::IsAShapeBody(YORRym_GetFather(relation_))) return;
  currentPart_ = container->GetPart();
  if (!currentPart_) return;
  // Has to be read before the next line replaces it; OnOK and RemoveRelation put it back through
  // RestoreCurrentFeature.
  formerCurrentFeature_ = currentPart_->GetCurrentFeature();
  currentPart_->SetCurrentFeature(relation_);
  RestrictPicksToParameters();
}

void YORVudRelationEditorCmd::OfferShapeBody() {
  if (!Placement::IsObjectConcernedByHybridBodyBehavior(relation_)) return;
  const auto answer = Placement::AskIfAppendObjectInHybridBody(relation_, Placement::kTexts("Relation"));
  if (!answer.yes) return;

  // Set only after a yes. After a no, aggregationContext_ and currentPart_ stay as they were, and
  // OnOK places the relation.
  appendedAtBuild_ = true;
  RestrictPicksToParameters();
  currentPart_ = answer.part;
  formerCurrentFeature_ = currentPart_->GetCurrentFeature();
  aggregationContext_ = Placement::DestinationAt(formerCurrentFeature_);
}

void YORVudRelationEditorCmd::RestrictPicksToParameters() {
  for (YORRymSelectionAgent* agent : {selectionAgent_.get(), doubleClickAgent_.get()}) {
    if (agent) agent->SetSelectionMode(YORRymSelectionAgent::SelectionMode::Parameters, relation_);
  }
}

void YORVudRelationEditorCmd::RestoreCurrentFeature() {
  if (currentPart_ && formerCurrentFeature_) currentPart_->SetCurrentFeature(formerCurrentFeature_);
}

// Appending

void YORVudRelationEditorCmd::AppendRelation() {
  // The places are tried in order until one takes the relation: the father it already has, behind
  // the in-work object, beside an output, under aggregationContext_. A publisher that refuses does
  // not end the search, and the current relation set is the last resort.
  const bool isPlaced = YORRym_GetFather(relation_) || AppendBehindCurrentFeature() || AppendBesideOutput() ||
                        AppendUnder(aggregationContext_);
  if (!isPlaced) YOREditorContext::current_.AddToCurrentRelSet(relation_);
  UpdatePastedObjectName(relation_, relation_->Name());
}

bool YORVudRelationEditorCmd::AppendUnder(const YORIParmPublisher_var& publisher) {
  if (!publisher || !publisher->Append(relation_)) return false;
  if (const YORIRedrawEvent_var node = publisher) {
    node->Redraw();
    node->RedrawNode();
  }
  return true;
}

bool YORVudRelationEditorCmd::AppendBehindCurrentFeature() {
  if (!appendedAtBuild_ || !YORUILevelManager::RYM_HYBRIDBODY()) return false;
  YOR_ASSERT(!!aggregationContext_ && !!currentPart_);
  const YORISpecObject_var current = currentPart_->GetCurrentFeature();
  // When the current feature is a public shape body, the relation goes to the end of the
  // destination. Otherwise it goes right behind the current feature: with that at position 3, it
  // lands at 4.
  const bool isPlaced = IsPublicShapeBody(current)
                            ? aggregationContext_->Append(relation_)
                            : aggregationContext_->InsertAt(aggregationContext_->GetPosition(current) + 1, relation_);
  if (isPlaced) currentPart_->SetCurrentFeature(relation_);
  return isPlaced;
}

bool YORVudRelationEditorCmd::AppendBesideOutput() {
  const YORIParmPublisher_var holder = RelationHolderFor(relation_->Outputs());
  if (!holder) return false;
  if (YORRym_GetFeatContainer(holder) != YORRym_GetFeatContainer(relation_)) MoveIntoContainerOf(holder);
  return AppendUnder(holder);
}

// Moves by copying: the other container's factory makes the copy, and the original is removed.
// Update links are taken off the original before it goes and put on the copy. Without a factory or
// a copy, relation_ stays the original, and AppendBesideOutput still tries to append it.
void YORVudRelationEditorCmd::MoveIntoContainerOf(const YORIParmPublisher_var& publisher) {
  const YORIRymRelationFactory_var factory = YORRym_GetFeatContainer(publisher);
  if (!factory) return;
  const bool wasActive = relation_->IsActive();
  const bool hadUpdateLinks = YORVudServices::HasInLinkToRelationForUpdate(relation_);

  relation_->Deactivate();
  if (const YORIRymRelationExp_var copy = factory->CopyRelation(relation_)) {
    if (hadUpdateLinks) YORVudServices::RemoveInLinkToRelationForUpdate(relation_);
    // The exchange makes relation_ name the copy before the original is removed, so the member
    // does not point to a removed feature.
    YORISpecObject_var(std::exchange(relation_, copy))->Remove();
    if (hadUpdateLinks) YORVudServices::AddInLinkToRelationForUpdate(relation_);
  }
  if (wasActive) relation_->Activate();
}

// Removing

void YORVudRelationEditorCmd::RemoveRelation() {
  const YORISpecObject_var feature = relation_;
  if (!feature) return;
  const YORISpecObject_var father = feature->GetFather();
  // A relation set takes precedence over the state: a relation in one is taken out whatever its
  // state. Elsewhere, one with a father goes only if its state is User.
  if (father.Answers<YORIRymRelationSet>()) {
    YOREditorContext::current_.RemoveFromCurrentRelSet(feature);
  } else if (!father || relation_->GetState() == YORIRymNaming::State::User) {
    feature->Remove();
    YORRedraw(father);
  } else {
    return;
  }
  // HasLiveRelation is false from here on, so a later Cancel does not remove the relation twice.
  relation_ = nullptr;
  RestoreCurrentFeature();
}
