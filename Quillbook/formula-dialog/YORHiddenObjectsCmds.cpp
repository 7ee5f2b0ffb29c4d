#include "Quillbook/formula-dialog/YORHiddenObjectsCmds.h"

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/host/frame/ObjectMenu.h"
#include "Quillbook/host/knowledge.h"
#include "Quillbook/host/knowledge/Automation.h"
#include "Quillbook/host/knowledge/KnowledgeObjects.h"
#include "Quillbook/host/knowledge/RelationAutomation.h"
#include "Quillbook/host/text/Catalog.h"

namespace {

constexpr YORDlgStyle kDialogStyle =
    YORDlgWndPlainBorder | YORDlgWndCompact | YORDlgWndFitContents | YORDlgWndApply | YORDlgWndOKCancel;

YORListValYORBaseUnknown_var HiddenParametersIn(const YORIParmPublisher_var& set) {
  YORListValYORBaseUnknown_var children = set->GetDirectChildren(YORIRymParm::Id());
  children.RemoveIf([](const YORIRymParm_var& parameter) { return !parameter->IsHidden(); });
  return children;
}

YORListValYORBaseUnknown_var HiddenObjectsIn(const YORIParmPublisher_var& set,
                                             const IID& kind = OrvelKnowledgeObject::Id()) {
  YORListValYORBaseUnknown_var children = set->GetDirectChildren(kind);
  children.RemoveIf([](const OrvelKnowledgeObject_var& object) { return !object || !object->GetHidden(); });
  return children;
}

// False when the item has no such automation interface.
template <YORInterface Automation>
bool ShowThrough(const YORBaseUnknown_var& item) {
  const YORHandle<Automation> automated = item;
  if (automated) automated->SetHidden(false);
  return automated != nullptr;
}

}  // namespace

// The base

void YORHiddenObjectsCmd::OpenDialog(const YORString& name, YORDlgStyle style, const YORString& listName,
                                     const YORString& keyPrefix) {
  const auto text = [&](const char* key) { return YORGetNlsString(GetResourceFilename(0), keyPrefix + key); };
  dialog_ = new YORFrmDialog(YORMainWindow(), name, style);
  dialog_->SetFather(this);
  dialog_->SetTitle(text("Title"));
  dialog_->SetButtonTitle(YORDlgButton::OK, text("OKTitle"));
  dialog_->SetButtonTitle(YORDlgButton::Apply, text("APPLYTitle"));
  list_ = dialog_->Add<YORDlgSelectorList>(listName, YORDlgLstMultiSelect);
  dialog_->Attach4Sides(list_);
}

YORDialogState* YORHiddenObjectsCmd::AddListState(const YORUnicodeString& prompt) {
  YORDialogState* state = AddDialogState(prompt);
  YORDialogAgent* show = AddNotificationAgent(state, "ShowAgent", dialog_, YORFrmDialog::GetDiaOKNotification());
  YORDialogAgent* edit = AddNotificationAgent(state, "EditAgent", dialog_, YORFrmDialog::GetDiaAPPLYNotification());
  cancelAgent_ = AddNotificationAgent(state, "CancelAgent", dialog_, YORFrmDialog::GetDiaCANCELNotification());
  cancelAgent_->AcceptOnNotify(dialog_, YORFrmDialog::GetWindCloseNotification());

  AddTransition(state, kEnd, IsOutputSetCondition(show), Action(&YORHiddenObjectsCmd::OnOKShowNotif));
  AddTransition(state, kEnd, IsOutputSetCondition(edit), Action(&YORHiddenObjectsCmd::OnApplyEditNotif));
  AddTransition(state, GetCancelState(), IsOutputSetCondition(cancelAgent_));
  return state;
}

void YORHiddenObjectsCmd::Collect(const YORBaseUnknown_var& set, const YORListValYORBaseUnknown_var& hidden) {
  sets_.Append(set);
  hiddenItems_.AppendAll(hidden);
}

void YORHiddenObjectsCmd::DisplayCollected(const std::function<YORUnicodeString(const YORBaseUnknown_var&)>& nameOf) {
  sets_.RemoveDuplicates();
  hiddenItems_.RemoveDuplicates();
  if (hiddenItems_.IsEmpty()) return cancelAgent_->Accept();
  for (const YORBaseUnknown_var& item : hiddenItems_) list_->AddLine(nameOf(item));
  dialog_->Show();
}

bool YORHiddenObjectsCmd::OnOKShowNotif() {
  for (const int line : list_->GetSelectedLines()) ShowAgain(hiddenItems_[line + 1]);
  for (const YORBaseUnknown_var& set : sets_) YORRedraw(set);
  return true;
}

bool YORHiddenObjectsCmd::OnApplyEditNotif() {
  if (list_->GetSelect() == YORNoLine) return true;
  const YORBaseUnknown_var& item = hiddenItems_[list_->GetSelect() + 1];
  if (const YORIEdit_var edit = item; edit && IsEditable(item)) edit->Activate(YORPathElement(item));
  return true;
}

YORStatusChange YORHiddenObjectsCmd::Cancel(YORCommand*, YORNotification*) {
  YORDiscard(dialog_);
  return YORStatusChange::Completed;
}

// Parameters

void YORParameterSetCmd::BuildGraph() {
  constexpr YORMsgCatalog kTexts(ClassName());
  OpenDialog("HiddenParameterDlg", kDialogStyle, "ParmLstDlg", "YORParameterSetCmd.HiddenParmDlg.");
  AwaitSelection<YORIRymParameterSet>(kTexts("YORParameterSetCmd.HiddenParmCmd.LongHelp1"),
                                      Action(&YORParameterSetCmd::DisplayHiddenParameters),
                                      AddListState(kTexts("YORParameterSetCmd.HiddenParmCmd.LongHelp2")));
}

bool YORParameterSetCmd::DisplayHiddenParameters() {
  for (const YORIRymParameterSet_var& set : Selected<YORIRymParameterSet>()) {
    Collect(set, HiddenParametersIn(set));
    Collect(set, HiddenObjectsIn(set));
  }
  DisplayCollected([root = YOREditorContext::current_.ResetRoot()](const YORBaseUnknown_var& item) {
    if (const YORIRymParm_var parameter = item) return parameter->RelativeName(root);
    if (const YORIRymNaming_var naming = item) return naming->Name();
    const YORIAlias_var alias = item;
    return alias ? alias->GetAlias() : YORUnicodeString();
  });
  return true;
}

void YORParameterSetCmd::ShowAgain(const YORBaseUnknown_var& item) {
  if (!ShowThrough<OrvelParameter>(item)) ShowThrough<OrvelKnowledgeObject>(item);
}

bool YORParameterSetCmd::IsEditable(const YORBaseUnknown_var& item) const { return item.Answers<YORIRymParm>(); }

// Relations

void YORRelationSetCmd::BuildGraph() {
  constexpr YORMsgCatalog kTexts(ClassName());
  OpenDialog("HiddenRelationDlg", kDialogStyle | YORDlgWndButtonsBelow, "RelLstDlg", "YORRelationSetCmd.HiddenRelDlg.");
  AwaitSelection<YORIRymRelationSet, YORIRymMacrosSet, YORIRymOptimizationSet>(
      kTexts("YORRelationSetCmd.LongHelp1"), Action(&YORRelationSetCmd::DisplayHiddenRelations),
      AddListState(kTexts("YORRelationSetCmd.LongHelp2")));
}

bool YORRelationSetCmd::DisplayHiddenRelations() {
  const YORLogPause pause;
  for (const YORPathElement& path : SelectedPaths()) {
    if (const auto optimizations = path.Find<YORIRymOptimizationSet>()) {
      Collect(optimizations, HiddenObjectsIn(optimizations));
    } else if (const auto macros = path.Find<YORIRymMacrosSet>()) {
      Collect(macros, HiddenObjectsIn(macros, YORIVudVBScript::Id()));
    } else if (const auto relations = path.Find<YORIRymRelationSet>()) {
      Collect(relations, HiddenObjectsIn(relations));
      Collect(relations, HiddenParametersIn(relations));  // a list, which is both, keeps its first place
    }
  }
  DisplayCollected([](const YORBaseUnknown_var& item) {
    if (const YORIAlias_var alias = item) return alias->GetAlias();
    const YORISpecObject_var feature = item;
    return feature ? feature->GetName() : YORUnicodeString();
  });
  return true;
}

void YORRelationSetCmd::ShowAgain(const YORBaseUnknown_var& item) {
  if (!ShowThrough<OrvelRelation>(item) && !ShowThrough<OrvelParameter>(item)) ShowThrough<OrvelKnowledgeObject>(item);
}

bool YORRelationSetCmd::IsEditable(const YORBaseUnknown_var& item) const {
  return item.Answers<OrvelKnowledgeObject>();
}
