/*
 * Runs the selection of a parameter outside the context being designed, feeding the dialog from
 * two sources. Picks in the current window go through the inherited handlers, but only after a
 * check of their context; a pick inside the context cancels the dialog. Picks in other documents
 * arrive through an agent of their own and are handed to the dialog directly.
 */
#include "Quillbook/expression-editor/YORVudExternalSelection.h"

#include "Quillbook/core/YORPuxServices.h"

YORVudExternalSelectionCmd::YORVudExternalSelectionCmd(const YORIParmPublisher_var& publisher,
                                                       YORRymSelectionDlg* dialog, const YORString&,
                                                       YORBehavior behavior, YORCommandMode mode)
    : YORRymSelectionCmd(dialog, "ExternalSelectionCmd", behavior, mode) {
  SetInitialStateString("ChooseExternalParameter");
  dialog_->OnPublisherSelection(publisher);
}

void YORVudExternalSelectionCmd::BuildGraph() {
  // The inherited graph is built first, since the agent and the transition below are attached to
  // state_.
  YORRymSelectionCmd::BuildGraph();
  otherDocumentAgent_ =
      new YOROtherDocumentAgent("OtherDocumentAgent", "YORRymSelectionMultiDocCmd", "VQ0PARAM",
                                YORIParmSelector::Id().Name(), YORDlgEngPrevaluation | YORDlgEngAcrossWindows);
  state_->AddDialogAgent(otherDocumentAgent_);
  // The transition leads back to the same state, so the user can pick again and again.
  AddTransition(state_, state_, IsLastModifiedAgentCondition(otherDocumentAgent_),
                Action(&YORVudExternalSelectionCmd::OnSelectionMultiDoc));
}

bool YORVudExternalSelectionCmd::OnLiteralSelection() {
  return IsPickInOtherContext() ? YORRymSelectionCmd::OnLiteralSelection() : CancelDialog();
}

bool YORVudExternalSelectionCmd::OnPublisherSelection() {
  return IsPickInOtherContext() ? YORRymSelectionCmd::OnPublisherSelection() : CancelDialog();
}

bool YORVudExternalSelectionCmd::OnSelectionMultiDoc() {
  // A pick in another document can leave that document's editor current. The one from the
  // command's creation is made current again before the dialog reacts, unless it is gone.
  if (homeEditor_) YORFrmLayout::GetCurrentLayout()->SetCurrentEditor(homeEditor_);
  const YORPathElement path = otherDocumentAgent_->GetValue();
  // An object that is both selector and publisher counts as a selector.
  if (const YORIParmSelector_var selector = path.Find<YORIParmSelector>()) {
    dialog_->OnLiteralSelection(selector->GetSelectedParameter());
  } else if (const YORIParmPublisher_var publisher = path.Find<YORIParmPublisher>()) {
    dialog_->OnPublisherSelection(publisher);
  }
  // Without this reset the agent would keep its value and not be ready for the next pick.
  otherDocumentAgent_->InitializeAcquisition();
  return true;
}

// Without a current editor there is no context to leave, and the pick ends as a Cancel.
bool YORVudExternalSelectionCmd::IsPickInOtherContext() const {
  if (!YORFrmEditor::GetCurrentEditor()) return false;
  YORPathElement path = selectionAgent_->GetValue();
  return YORPuxServices::DesignInContext(path, YORCurrentUIActivePath()).inOtherContext;
}

bool YORVudExternalSelectionCmd::CancelDialog() {
  // The dialog's father gets the same notification as from the Cancel button, so it needs no
  // separate handling for a wrong pick.
  dialog_->SendToFather(YORDlgDialog::GetDiaCANCELNotification());
  return true;
}
