/*
 * Sees to the place of a relation that was pasted onto or into a shape body. The entry function at
 * the end sorts out the pastes that need nothing, then takes one of two steps of a PlacementCheck:
 * a plain test of the place, or an automatic move for a drop right onto a shape body. Both share
 * one fallback, which reports the failure and moves the relation to a relation set. The status
 * that comes back decides whether the relation becomes the part's current feature.
 */
#include "Quillbook/document-integration/YORPastedRelationPlacement.h"

#include "Quillbook/core/YORPuxHybridBodyServices.h"
#include "Quillbook/host/features/CutAndPaste.h"
#include "Quillbook/host/frame/Boxes.h"
#include "Quillbook/host/frame/DelayedMessages.h"
#include "Quillbook/host/knowledge/Relation.h"
#include "Quillbook/host/knowledge/Switches.h"

namespace {

using Placement = YORPuxHybridBodyServices;
using Position = Placement::ReorderPosition;

struct Failure {
  const char* key;  // of its ".Title" and ".Text"
  // Goes to the error box alone; the delayed message does without it.
  const char* boxName;
};

constexpr Failure kNotAllowed{"MoveToHybridBodyFailed",
                              "It is not allowed to move the Knowledge Object at this location"};
constexpr Failure kNoPlace{"AutomaticMoveKnowledgeObjectFailedReport",
                           "Unable to find a location for the Knowledge Object"};

// Each step answers the status of the last service that it called.
class PlacementCheck {
 public:
  PlacementCheck(const YORISpecObject_var& relation, const YORISpecObject_var& target)
      : relation_(relation), target_(target) {}

  HRESULT Check() const {
    return Placement::CheckIfFeatureIsAuthorized(relation_, target_, Position::Under) ? S_OK : GiveUp(kNotAllowed);
  }

  HRESULT MoveToBestPlace() const {
    // All three services run before any answer is tested, so the move is tried even when the range
    // could not be worked out.
    const Placement::AuthorizedRange range = Placement::ComputeListOfAuthorizedFeatures(relation_, target_);
    const Position position = Placement::DeducePositionFromIndexes(range.upper, range.lower, target_);
    const Placement::AutomaticMove move = Placement::MoveObjectAutomaticallyToBestLocation(relation_, target_);
    if (FAILED(range.code) || FAILED(move.code) || position == Position::None || !move.target) {
      // The status of the fallback is dropped here: the caller gets that of the warning that
      // follows.
      GiveUp(kNoPlace);
      return Placement::DisplayWarningIfPosMightExist(relation_, kind_, name_, range.lower, range.upper, target_);
    }
    // At the end, the report names the target itself; otherwise it names the object that the
    // relation now follows.
    if (position == Position::End) return ReportMove("LinearContainer", target_, "end");
    ReportMove("Feature", move.target, "after");
    return Placement::DisplayInfoIfMorePrecisePosExists(relation_, kind_, name_, range.lower, target_);
  }

 private:
  HRESULT ReportMove(std::string_view kindKey, const YORISpecObject_var& place, std::string_view placementKey) const {
    return Placement::MoveObjectReport(relation_, {kind_, name_, Placement::kTexts(kindKey),
                                                   Placement::NameInReports(place), Placement::kTexts(placementKey)});
  }

  // Answers the status of the fallback move, not of the failure that led here, so Check() can
  // succeed for a relation that was refused its place. If even this move fails, the relation is
  // deactivated where it can be.
  HRESULT GiveUp(const Failure& failure) const {
    Report(failure);
    const YORIParmPublisher_var root = YORVudServices::GetLocalLiteralsRoot(relation_);
    const HRESULT moved = Placement::MoveObjectToRelationSet(relation_, root, /*report=*/true);
    if (const YORIVudActivable_var activable = relation_; activable && FAILED(moved)) activable->Deactivate();
    return moved;
  }

  void Report(const Failure& failure) const {
    const auto textOf = [&](const char* part) {
      return Placement::kTexts(YORString(failure.key) + part, kind_, "", name_, "", "");
    };
    if (YORVudEnvVarServices::YORPUX_DISPLAY_BLOCK_ERRORS()) {
      return YORShowError(textOf(".Text"), textOf(".Title"), failure.boxName);
    }
    YORRymValueServices::AddDelayedMessage(relation_->GetFeatContainer(), name_, textOf(".Text"), textOf(".Title"),
                                           "Error");
  }

  // Both are references, so a PlacementCheck must not outlive its arguments. name_ is initialised
  // from relation_ and has to stay declared after it.
  const YORISpecObject_var& relation_;
  const YORISpecObject_var& target_;
  const YORUnicodeString kind_ = Placement::kTexts("Relation");
  const YORUnicodeString name_ = Placement::NameInReports(relation_);
};

}  // namespace

void YORCheckPastedRelationPlacement(const YORISpecObject_var& relation, const YORISpecObject_var& target) {
  if (!target || !YORUILevelManager::RYM_HYBRIDBODY() || !YORVudEnvVarServices::RYM_HYBRIDBODY_PHASE2()) return;
  // Kept apart from lying under a shape body, because only a target that is one itself allows the
  // automatic move.
  const bool isOntoShapeBody = Placement::IsAShapeBody(target) != 0;
  if (!isOntoShapeBody && !Placement::IsUnderShapeBody(target)) return;
  if (!Placement::IsObjectConcernedByHybridBodyBehavior(relation)) return;

  // With the switch on, every paste counts as a drop.
  const bool isDropped = YORCCP_Actor::IsDragAndDrop() || YORVudEnvVarServices::YORPUX_CUT_PASTE_AS_DRAG_DROP();
  const PlacementCheck placement(relation, target);
  const HRESULT status = isDropped && isOntoShapeBody ? placement.MoveToBestPlace() : placement.Check();
  // Asked for after the placement, which may have moved the relation.
  const YORIPrtPart_var part = Placement::GetPartInAShapeBodyContext(relation);
  if (part && SUCCEEDED(status)) part->SetCurrentFeature(relation);
}
