/*
 * Carries the editor through OK, Apply and Cancel. OK and Apply share one path: validate the text,
 * settle where the relation lies, fill it, then check that it can be saved, and the first refusal
 * ends the path. closing_ is set before validation so that the timed parse stays out of the way,
 * and Reopen clears it after a refusal or an Apply. On this path the father is notified only once
 * the outcome is accepted.
 */
#include "Quillbook/expression-editor/YORVudEditorDlg.h"
#include "Quillbook/expression-editor/YORVudRelationPlacement.h"
#include "Quillbook/host/documents/DataManagement.h"
#include "Quillbook/host/documents/Document.h"
#include "Quillbook/host/frame/Boxes.h"
#include "Quillbook/host/knowledge/Switches.h"

namespace {

constexpr YORMsgCatalog kQuestions("YORVudEditorDlg");

// Older records hold no answer to the question about discarding changes.
constexpr int kRecordVersionWithCancelQuestion = 13;

// The title is looked up under the same key with Hd added, so SyncQuestion also needs the catalog
// entry SyncQuestionHd.
bool Agrees(const YORString& key) { return YORAskQuestion(kQuestions(key), kQuestions(key + "Hd")) == YORAnswer::Yes; }

bool IsBeingRecordedOrReplayed() { return YORRecord::GetMain() && YORRecord::GetMain()->IsActive(); }

bool IsNewInPart(const YORIRymRelation_var& relation) {
  const YORDocument* document = YORRymParmServices::GetDocument(YORRym_GetFeatContainer(relation));
  return !YORRym_GetFather(relation) && document && document->IsA() == YORPartDocumentType;
}

// The settings decide first and the user is asked only where they leave the choice open. Example
// for a non-feature relation: with both settings on, no active record and
// VUD_NO_UPDATE_INTEGRATION_QUESTION unset, the answer to NonFeatureSyncQuestion decides.
bool ShouldJoinUpdate(const YORIRymRelation_var& relation) {
  const bool joinsByDefault = YORVudServices::GetRelationUpdateSetting();
  if (relation->IsFeatureRelation()) {
    if (joinsByDefault) return true;
    return !IsBeingRecordedOrReplayed() && Agrees(relation->HasFeaturesInside() ? "SyncQuestion" : "ValSyncQuestion");
  }
  if (!YORVudServices::GetRelationSynchronizationSetting()) return joinsByDefault || Agrees("ValSyncQuestion");
  if (!joinsByDefault || IsBeingRecordedOrReplayed()) return false;
  return YORGetEnv("VUD_NO_UPDATE_INTEGRATION_QUESTION") || Agrees("NonFeatureSyncQuestion");
}

bool MayClose(const YORQZEditorDlg& textArea) {
  using namespace YORVudRecServices;
  // A pure replay of version 12 closes here without the question, while version 13 falls through
  // and asks if the text has changed.
  if (IsReplaying() && !IsRecording() && GetRecordVersion() < kRecordVersionWithCancelQuestion) return true;
  SetRecordVersion(kRecordVersionWithCancelQuestion);
  return !textArea.ContainsChanges() ||
         YORShowBox(YORMainWindow(), "CloseQzEditorNotify", YORDlgNfyQuestion | YORDlgNfyYesNo | YORDlgWndModal,
                    kQuestions("EditorClosedContainsModificationsMsg"),
                    kQuestions("EditorClosedContainsModificationsTitle")) == YORAnswer::Yes;
}

}  // namespace

void YORVudEditorDlg::OnOKNotification(YORCommand*, YORNotification* notification, void*) {
  OnOKNotificationWithReturnedInfos(notification);
}

YORVudEditorDlg::OKOutcome YORVudEditorDlg::OnOKNotificationWithReturnedInfos(YORNotification* notification) {
  const bool isApply = notification->Name() == GetDiaAPPLYNotification()->Name();
  const std::function<void()> restoreBody = relation_ ? relation_->RememberBody() : nullptr;
  closing_ = true;
  YORVudServices::DisableParseForced();

  OKOutcome outcome = ValidateForOK(isApply);
  // Must be read before Accept changes outcome.ok. A text refused as invalid has left the
  // relation's body alone, so there is nothing to restore. If Accept refuses later, this is false
  // and the remembered body is put back, even when the user had chosen to keep an invalid text.
  const bool bodyIsUntouched = !outcome.ok && textArea_->GetLastValidateTextStatus() == YORParseStatus::Invalid;
  outcome.ok = outcome.ok && Accept(outcome.status, isApply);
  if (outcome.ok) {
    SendToFather(notification);
  } else if (restoreBody && !bodyIsUntouched) {
    restoreBody();
  }
  if (!outcome.ok || isApply) Reopen();
  return outcome;
}

YORVudEditorDlg::OKOutcome YORVudEditorDlg::ValidateForOK(bool isApply) {
  if (IsAcceptedEmptyText()) return {.ok = true};

  const bool isOptimizationConstraint = relation_ && RelationType()->IsKindOf(YORRymContext::OptConstraintType());
  // These cases report errors during validation and accept only a valid text, so the offer to keep
  // an invalid body is not made.
  if (isOptimizationConstraint || ReplaysOldRecord()) {
    return {.ok = textArea_->ValidateText(knownParameters_, publisher_, YORValidateReportingErrors) ==
                  YORParseStatus::Valid};
  }
  const YORParseStatus status = ValidateText(YORValidateKeepingErrors);
  return {status, status == YORParseStatus::Valid || (status == YORParseStatus::Invalid && KeepsInvalidBody(isApply))};
}

bool YORVudEditorDlg::KeepsInvalidBody(bool isApply) {
  const YORUnicodeString error = textArea_->GetLastTextError();
  const YORUnicodeString title = textArea_->GetLastTextErrorTitle();
  SelectErrorLine();
  // Here No means keep the invalid body and close, and Yes sends the user back to the text. Apply
  // skips the question and is refused after the error box.
  if (!isApply && asksOnInvalidBody_) {
    return YORAskQuestion(error + "\n\n" + kTexts("ErrorQuestion"), title) == YORAnswer::No;
  }
  YORShowBox(this, "SyntaxError", YORDlgNfyError | YORDlgNfyOK | YORDlgWndFitContents, error, title);
  return false;
}

bool YORVudEditorDlg::Accept(YORParseStatus status, bool isApply) {
  const YORIRymType_var type = RelationType();
  // Placement comes before FillFeature because IsNewInPart looks at the relation's father, which a
  // move into a relation set changes.
  if (!OnOKPostTreatment(type, status, isApply) || !SettlePlacement()) return false;
  FillFeature(status, type);
  return IsSafeToSave();
}

bool YORVudEditorDlg::OnOKPostTreatment(const YORIRymType_var&, YORParseStatus, bool) { return true; }

bool YORVudEditorDlg::SettlePlacement() {
  try {
    const auto outcome = YORVudSettlePlacement(relation_, publisher_, YORMainWindow(GetFatherWindow()));
    if (outcome == YORVudPlacementOutcome::MovedToRelationSet) SetAgregationContext(YORRym_GetFather(relation_));
    return outcome != YORVudPlacementOutcome::Refused;
  } catch (const YORError&) {
    return true;  // the body is sound, wherever the relation now lies
  }
}

void YORVudEditorDlg::FillFeature(YORParseStatus status, const YORIRymType_var& type) {
  if (!relation_) return;
  // An invalid status gets this far only when KeepsInvalidBody has returned true.
  if (status == YORParseStatus::Invalid) {
    relation_->KeepInvalidBody(body_);
    YORRedraw(relation_);
  }
  const bool isSolved =
      type == YORRymContext::SetOfEquationType() || type->IsKindOf(YORRymContext::ConstraintSatisfactionType());
  if (!isSolved && IsNewInPart(relation_)) OfferUpdateIntegration(relation_);
}

void YORVudEditorDlg::OfferUpdateIntegration(const YORIRymRelation_var& relation) {
  if (ShouldJoinUpdate(relation)) YORVudServices::AddInLinkToRelationForUpdate(relation);
}

bool YORVudEditorDlg::IsSafeToSave() {
  const YORSafeSaveStatus status = YORRymParmServices::IsPDMSafeSavable(relation_);
  if (!status) YORPuxServices::ShowMessageIfNotPDMSafeSavable(this, status.message);
  return status.isSafe;
}

// Undoes both steps taken before validation; with closing_ left set, later timed parses would
// return without parsing.
void YORVudEditorDlg::Reopen() {
  closing_ = false;
  YORVudServices::EnableParseForced();
  SetFocusOnTextArea();
}

void YORVudEditorDlg::OnCancelNotification(YORCommand*, YORNotification* notification, void*) {
  if (!MayClose(*textArea_)) return;
  // Set only after the user has agreed, so that a declined Cancel leaves the timed parse working.
  closing_ = true;
  YORVudServices::DisableParseForced();
  SendToFather(notification);
}
