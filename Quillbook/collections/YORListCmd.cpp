#include "Quillbook/collections/YORListCmd.h"

#include "Quillbook/collections/YORListDialog2.h"
#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/host/knowledge/Creation.h"

namespace {

bool IsEditable(const YORIRymNaming_var& list) {
  using State = YORIRymNaming::State;
  return !list || list->GetState() == State::User || list->GetState() == State::Applicative;
}

YORIList_var CreateList() {
  const YORIParmPublisher_var root = YOREditorContext::current_.ResetRoot();
  const YORIContainer_var factory = root ? YORRymParmServices::GetFactory(root) : nullptr;
  const YORIList_var list = factory ? YORDovListFactory::CreateList(factory) : nullptr;
  if (!list) return nullptr;
  YORVudServices::BindToLiteralsRoot(list, root);
  YORVudServices::AddToCurrentParameterSet(list, root);
  return list;
}

}  // namespace

YORListCmd::~YORListCmd() { YORDiscard(panel_); }

void YORListCmd::BuildGraph() {
  SetBehavior(YORDlgEngWithoutUndo);
  const bool editable = IsEditable(list_);
  panel_ = new YORListDialog2(editable ? YORListDialog2::Mode::Editable : YORListDialog2::Mode::ReadOnly);
  panel_->SetFather(this);

  // No transition waits for this one: the panel finds the picks in the highlighted set.
  auto* picks = new YORPathElementAgent("List Filling");
  if (editable) picks->SetBehavior(YORDlgEngHighlight | YORDlgEngRepeat | YORDlgEngGatherPicks);
  picks->AddElementTypes<YORISpecObject>();

  YORDialogState* state = GetInitialState("State1");
  state->AddDialogAgent(picks);
  YORDialogAgent* ok = AddNotificationAgent(state, "OkAgent", panel_, panel_->GetDiaOKNotification());
  YORDialogAgent* cancel = AddNotificationAgent(state, "CancelAgent", panel_, panel_->GetDiaCANCELNotification());
  // The read-only panel's Close button closes its window, so that this agent hears both.
  YORDialogAgent* close = AddNotificationAgent(state, "CloseAgent", panel_, panel_->GetWindCloseNotification());
  AddTransition(state, kEnd, IsOutputSetCondition(ok), Action(&YORListCmd::Ok));
  AddTransition(state, GetCancelState(), IsOutputSetCondition(cancel), Action(&YORListCmd::Close));
  AddTransition(state, GetCancelState(), IsOutputSetCondition(close), Action(&YORListCmd::Close));
  if (!editable) state->SetResourceID("ReadOnly");
  OpenPanel();
}

void YORListCmd::OpenPanel() {
  if (!list_) {
    list_ = CreateList();
    if (!list_) return RequestDelayedDestruction();
  } else if (YORFrmEditor* editor = YORFrmEditor::GetCurrentEditor()) {
    editor->GetCSO()->Empty();
  }
  panel_->SetList(list_);
  panel_->Show();
}

bool YORListCmd::Ok() {
  if (panel_) panel_->Ok();
  return Close();
}

bool YORListCmd::Close() {
  YORCloseListNotification notification;
  SendToFather(&notification);
  return true;
}

bool YORListCmd::Add() {
  if (panel_) panel_->AddPicks();
  return true;
}
