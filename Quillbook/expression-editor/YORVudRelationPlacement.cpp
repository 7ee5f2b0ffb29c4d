/*
 * Decides what becomes of a relation that stands at a wrong place in a shape body. A relation that
 * is not misplaced is settled without a question. Otherwise the user chooses, and the relation
 * goes to the best place in the body, goes to the relation set, or is refused. The caller learns
 * from the outcome which of these happened.
 */
#include "Quillbook/expression-editor/YORVudRelationPlacement.h"

#include "Quillbook/core/YORPuxHybridBodyServices.h"
#include "Quillbook/host/frame/Boxes.h"
#include "Quillbook/host/knowledge/Switches.h"

namespace {

using Services = YORPuxHybridBodyServices;
using Outcome = YORVudPlacementOutcome;

constexpr YORMsgCatalog kTexts = Services::kTexts;

struct Question {
  const char* boxName;
  YORDlgStyle buttons;
  const char* key;
};

// Only this question has three answers: Yes for the best place, No for the relation set, and
// Cancel.
constexpr Question kWhereToMove{"Knowledge_Object_misplaced_with_authorized_position", YORDlgNfyYesNoCancel,
                                "KnowledgeObjectInHybidBodyMisplaced.MoveAutomaticPossible"};
// No place in the body is allowed here, so OK can only mean the relation set.
constexpr Question kWhetherToMoveOut{"Knowledge_Object_misplaced_without_authorized_position", YORDlgNfyOKCancel,
                                     "KnowledgeObjectInHybidBodyMisplaced.MoveAutomaticNotPossible"};

// The null test stands before the service calls, so a null relation is not misplaced and counts as
// settled.
bool IsMisplaced(const YORISpecObject_var& relation) {
  return YORVudEnvVarServices::RYM_HYBRIDBODY_PHASE2() && relation &&
         Services::IsObjectConcernedByHybridBodyBehavior(relation) && Services::IsUnderShapeBody(relation) &&
         !Services::CheckCurrentPosition(relation);
}

bool HasAuthorizedPosition(const YORISpecObject_var& relation) {
  const Services::AuthorizedRange range = Services::ComputeListOfAuthorizedFeatures(relation);
  return Services::DeducePositionFromIndexes(range.upper, range.lower, range.body) != Services::ReorderPosition::None;
}

YORAnswer Ask(const Question& question, const YORISpecObject_var& relation, YORDialog* parent) {
  // Title and text share one key and differ in the suffix; both get the same four arguments.
  const auto text = [&](const char* suffix) {
    return kTexts(YORString(question.key) + suffix, kTexts("Relation"), kTexts("LinearContainer"),
                  Services::NameInReports(relation), Services::NameInReports(Services::GetCurrentShapeBody(relation)));
  };
  return YORShowBox(parent, question.boxName,
                    YORDlgNfyQuestion | question.buttons | YORDlgWndFitContents | YORDlgWndModal, text(".Text"),
                    text(".Title"));
}

Outcome MoveToBestLocation(const YORISpecObject_var& relation) {
  const Services::AutomaticMove move = Services::MoveObjectAutomaticallyToBestLocation(relation);
  // Built after the move, because it names the target that the move has found.
  const Services::MoveDescription description{kTexts("Relation"), Services::NameInReports(relation), "feature",
                                              Services::NameInReports(move.target), kTexts("after")};
  // A failed move is reported and refuses the placement, just as Cancel does, though the user had
  // agreed to it.
  if (move.code != S_OK) {
    Services::MoveObjectFailedReport(relation, description);
    return Outcome::Refused;
  }
  Services::MoveObjectReport(relation, description);
  return Outcome::Settled;
}

}  // namespace

Outcome YORVudSettlePlacement(const YORISpecObject_var& relation, const YORIParmPublisher_var& publisher,
                              YORDialog* boxParent) {
  if (!IsMisplaced(relation)) return Outcome::Settled;
  const YORAnswer answer = Ask(HasAuthorizedPosition(relation) ? kWhereToMove : kWhetherToMoveOut, relation, boxParent);
  if (answer == YORAnswer::Cancel) return Outcome::Refused;
  // The box with OK and Cancel has no Yes, so its OK passes this line and joins the No of the
  // other box on the way to the relation set.
  if (answer == YORAnswer::Yes) return MoveToBestLocation(relation);
  const bool moved = SUCCEEDED(Services::MoveObjectToRelationSet(relation, publisher, /*report=*/true));
  // MovedToRelationSet is returned only if the move succeeded, so a caller can rely on the
  // relation's new place.
  return moved ? Outcome::MovedToRelationSet : Outcome::Settled;
}
