/*
 * Runs the dialogue that comes before a relation's editor. BuildGraph resets the root, lets the
 * derived class make the first panel and then links the states. The start leads to the panel or to
 * cancellation; the panel state loops on picks and leaves by OK, cancel or close. The last
 * accepted pick is kept in destination_ for the derived OpenEditor.
 */
#include "Quillbook/relation-editors/YORVudCreationCmd.h"

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/host/frame/Boxes.h"

namespace {

constexpr YORMsgCatalog kEditorTexts("YORVudRelationEditorCmd");

}  // namespace

YORVudCreationCmd::YORVudCreationCmd(YORString name, YORCommandMode mode)
    : YORStateCommand(std::move(name), YORDlgEngDefault, mode) {}

void YORVudCreationCmd::BuildGraph() {
  SetBehavior(YORDlgEngWithoutUndo);
  YORDialogState* start = GetInitialState(CreateStateMessage());
  // The root comes first, and the panel must exist before BuildPanelState, whose agents listen to
  // firstPanel_.
  CreateFirstCondition();
  CreateFirstEditor();
  YORFrmEditor* editor = YORFrmEditor::GetCurrentEditor();
  if (!editor) return RequestDelayedDestruction();
  editor->GetHSO()->Empty();

  // The two conditions are opposites, so a start leads either to cancellation or to the panel.
  AddTransition(start, GetCancelState(), NotCondition(&YORVudCreationCmd::CommandPossible));
  AddTransition(start, BuildPanelState(), Condition(&YORVudCreationCmd::CommandPossible),
                Action(&YORVudCreationCmd::OpenFirstEditor));
}

YORDialogState* YORVudCreationCmd::BuildPanelState() {
  YORDialogState* state = AddDialogState(CreateStateMessage());
  featureAgent_ = new YORPathElementAgent("FeatureAgent", YORDlgEngRepeatedPicks);
  featureAgent_->AddElementTypes<YORIParmPublisher>();
  state->AddDialogAgent(featureAgent_);
  YORDialogAgent* ok = AddNotificationAgent(state, "OkAgent", firstPanel_, YORFrmDialog::GetDiaOKNotification());
  YORDialogAgent* cancel =
      AddNotificationAgent(state, "CancelAgent", firstPanel_, YORFrmDialog::GetDiaCANCELNotification());
  YORDialogAgent* close =
      AddNotificationAgent(state, "CloseAgent", firstPanel_, YORFrmDialog::GetWindCloseNotification());

  // Leads back to the same state, so the user may pick again until one of the three endings.
  AddTransition(state, state, IsLastModifiedAgentCondition(featureAgent_),
                Action(&YORVudCreationCmd::OnPublisherSelection));
  AddTransition(state, kEnd, IsOutputSetCondition(ok), Action(&YORVudCreationCmd::OpenEditor));
  AddTransition(state, GetCancelState(), IsOutputSetCondition(cancel));
  AddTransition(state, GetCancelState(), IsOutputSetCondition(close));
  return state;
}

void YORVudCreationCmd::CreateFirstCondition() { root_ = YOREditorContext::current_.ResetRoot(); }

void YORVudCreationCmd::CreateFirstPanel(YORString kind) {
  firstPanel_ = new YORQoFirstPanel(std::move(kind));
  // The father is set first because the panel sends its endings there.
  firstPanel_->SetFather(this);
  firstPanel_->Creation();
}

bool YORVudCreationCmd::OpenFirstEditor() {
  firstPanel_->Show();
  return true;
}

bool YORVudCreationCmd::OnPublisherSelection() {
  const YORIParmPublisher_var publisher = featureAgent_->GetValue().Find<YORIParmPublisher>();
  // Kept because PublisherSelection overwrites the line before the container is checked. A pick
  // refused by that check gets the old text put back, and destination_ stays as it was.
  const YORUnicodeString formerLine = firstPanel_->GetDestination(0);
  if (!firstPanel_->PublisherSelection(publisher)) return true;
  if (MayBeDestination(publisher)) {
    destination_ = publisher;
  } else {
    firstPanel_->SetDestination(formerLine, 0);
  }
  return true;
}

// Tells the user of a feature that lies in another document.
bool YORVudCreationCmd::MayBeDestination(const YORIParmPublisher_var& publisher) const {
  // A publisher that is no spec object is accepted without a container check.
  if (!publisher.Answers<YORISpecObject>()) return true;
  const YORIContainer_var picked = YORRym_GetFeatContainer(publisher);
  // The pick is measured against the last accepted destination, or against the root while there is
  // none.
  const YORIContainer_var present = YORRym_GetFeatContainer(destination_ ? destination_ : root_);
  // A container that cannot be found refuses the pick without a message; two different ones give
  // the warning.
  if (!picked || !present) return false;
  if (picked != present) YORShowWarning(kEditorTexts("AggregationFailed"), kEditorTexts("AggregationFailedHd"));
  return picked == present;
}

YORStatusChange YORVudCreationCmd::Cancel(YORCommand*, YORNotification*) {
  YORDiscard(firstPanel_);
  return YORStatusChange::Completed;
}
