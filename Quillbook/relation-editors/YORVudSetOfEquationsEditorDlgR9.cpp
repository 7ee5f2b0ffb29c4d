// The dialog's layout, its callbacks, and what it hands to the set.
#include "Quillbook/relation-editors/YORVudSetOfEquationsEditorDlgR9.h"

#include <iostream>

#include "Quillbook/expression-editor/YORVudRuleCheckWizard.h"
#include "Quillbook/host/commands/Application.h"
#include "Quillbook/host/knowledge/Switches.h"

namespace {

using Dlg = YORVudSetOfEquationsEditorDlgR9;

constexpr int kTextWidth = 40;
constexpr int kTextHeight = 8;
constexpr YORDlgStyle kUntitledGrid = YORDlgFraNoTitle | YORDlgGridLayout;

enum DialogRow { kTabsRow, kMessageRow };
enum EditorsRow { kEquationsRow = 1, kListsRow, kDictionaryRow };

}  // namespace

// The set's lists are read once, into inputs_ and outputs_, and the restore copies are made from
// those. This relies on the header declaring inputs_ and outputs_ before the restore members,
// because members are initialized in the order of declaration.
YORVudSetOfEquationsEditorDlgR9::YORVudSetOfEquationsEditorDlgR9(YORDialog* parent, YORString name,
                                                                 const YORIRymRelationExp_var& relation,
                                                                 YORUnicodeString defaultText, YORRymParser* parser,
                                                                 const YORIParmPublisher_var& publisher,
                                                                 YORDlgStyle style)
    : YORVudRuleCheckEditorDlg(parent, std::move(name), relation, std::move(defaultText), parser, publisher, style),
      set_(relation),
      inputs_(relation->Inputs()),
      outputs_(relation->Outputs()),
      restoreInputs_(inputs_),
      restoreOutputs_(outputs_) {}

YORVudSetOfEquationsEditorDlgR9::~YORVudSetOfEquationsEditorDlgR9() {
  // The idle subscription names this dialog, so it must end before the object does.
  YORApplication::MainApplication()->RemoveSubscribe(YORApplication::Subscription::Idle, this);
  // A set that was inactive when the dialog opened stays inactive; one that was active is switched
  // on again, unless owesActivity_ has been cleared meanwhile.
  if (owesActivity_ && activeAtOpening_) relation_->Activate();
}

// Layout

void YORVudSetOfEquationsEditorDlgR9::Build(bool withCallbacks) {
  // The order matters: the pages hold the frames that later steps fill, and the option widgets
  // must exist before GetAllAttributes writes the set's options into them. The solve button must
  // exist before AddNotifications, which picks the handler of Apply by it.
  CreatePages();
  if (YORRymVersion13()) CreateMessageFrame();
  BuildInputFrame();
  CreateTextArea();
  CreateWizard();
  PutAttachments();
  PutCallbacks();
  BuildOptions();
  GetAllAttributes();
  // Must come before the set is deactivated below, because it also records whether the set was
  // active.
  BuildEditorTitle();

  ShowText(parser_->Body());
  // The emptiness test follows the first ShowText, so the default text appears only when the
  // parser has no body to show.
  if (IsBodyEmpty()) ShowText(initialText_);
  textArea_->SetCaret(body_.Length());
  if (withCallbacks) AddNotifications();
  // Comes after the text is in place, since an empty body clears both lists.
  UpdateInputsPanel();

  relation_->Deactivate();
  owesActivity_ = true;
  SetDefaultButton(kNoDefaultButton);
}

void YORVudSetOfEquationsEditorDlgR9::CreatePages() {
  const YORDlgStyle style = GetStyle() | YORDlgGridLayout;
  tabs_ = Add<YORDlgTabContainer>("SetOfEquationTabContainer", style);
  editorsPage_ = tabs_->Add<YORDlgTabPage>("Editors", style);
  editorsPage_->SetTitle(NLS_FILE2("Editor.TabPage.Title"));
  optionsPage_ = tabs_->Add<YORDlgTabPage>("Options", style);
  optionsPage_->SetTitle(NLS_FILE2("Options.TabPage.Title"));

  editorsFrame_ = editorsPage_->Add<YORDlgFrame>("editorsFrame", kUntitledGrid);
  wizardFrame_ = editorsFrame_->Add<YORDlgFrame>("wizardFrame", kUntitledGrid);
  inputsFrame_ =
      editorsFrame_->Add<YORDlgFrame>("YORVudInputsFrame", kUntitledGrid | YORDlgFraSunken | YORDlgFraNoMargin);
}

void YORVudSetOfEquationsEditorDlgR9::CreateMessageFrame() {
  auto* frame =
      Add<YORDlgFrame>({.row = kMessageRow}, "MsgFrame", YORDlgFraBare | YORDlgFraNoMargin | YORDlgGridLayout);
  solveButton_ = frame->Add<YORDlgPushButton>({0, 0}, "Solve");
  solveButton_->SetTitle(NLS_FILE2("Solve.PushButton.Title"));
  messageLabel_ = frame->Add<YORDlgLabel>({0, 1}, "MsgText");
  frame->SetGridColumnResizable(1);
  // Starts the label with the message for a set that has not been solved from here.
  ViewDlgMessage(YORSolveStatus::None);
}

void YORVudSetOfEquationsEditorDlgR9::CreateTextArea() {
  AddTextArea(editorsFrame_, YORDlgEdtMultiline, kTextWidth, kTextHeight);
  textArea_->SetInputCallback([this](const YORUnicodeString& text) { SetBody(text); });
  SetHelps(*textArea_, "text_editor");
}

void YORVudSetOfEquationsEditorDlgR9::CreateWizard() {
  if (!wizardFrame_) return;
  wizard_ = new YORVudRuleCheckWizard(wizardFrame_, YORRymContext::RelationExpEquType());
  wizard_->FillTypeListDependingOnPublisher(knownParameters_);
  SetFocusOnTextArea();
}

void YORVudSetOfEquationsEditorDlgR9::PutAttachments() {
  // Puts the child in cell 0, 0 and lets that row and column stretch, so that the child grows with
  // its container.
  const auto fill = [](YORDialog* container, YORDialog* child) {
    child->SetGridConstraints({0, 0});
    container->SetGridRowResizable(0);
    container->SetGridColumnResizable(0);
  };
  fill(this, tabs_);
  fill(editorsPage_, editorsFrame_);
  fill(wizardFrame_, wizard_);

  editorFrame_->SetGridConstraints({.row = kEquationsRow});
  inputsFrame_->SetGridConstraints({.row = kListsRow});
  wizardFrame_->SetGridConstraints({.row = kDictionaryRow});
  // Only the row of the equations takes up extra height; the lists and the dictionary keep theirs.
  editorsFrame_->SetGridRowResizable(kEquationsRow);
  editorsFrame_->SetGridColumnResizable(0);
}

void YORVudSetOfEquationsEditorDlgR9::BuildEditorTitle() {
  SetTitle(kTexts("EquationEditor.Title") + relation_->Name());
  // A call after Build has deactivated the set would record false here, and the destructor would
  // then leave the set inactive.
  activeAtOpening_ = relation_->IsActive();
}

void YORVudSetOfEquationsEditorDlgR9::SetHelps(YORDialog& widget, const YORString& key) {
  widget.SetHelp(kTexts(key + ".Help"));
  widget.SetLongHelp(kTexts(key + ".LongHelp"));
}

void YORVudSetOfEquationsEditorDlgR9::SetEditorConst(bool isConst) {
  YORVudRuleCheckEditorDlg::SetEditorConst(isConst);
  // The list type is spelled out because the three pointers have different types. The solve button
  // is null before YORRymVersion13, hence the test in the loop.
  for (YORDialog* widget : std::initializer_list<YORDialog*>{inputsFrame_, optionsPage_, solveButton_}) {
    if (widget) widget->SetSensitive(!isConst);
  }
  SetButtonSensitive(YORDlgButton::Apply, !isConst);
}

// Callbacks

void YORVudSetOfEquationsEditorDlgR9::AddNotifications() {
  // Drops the earlier callbacks first, so that a repeated call does not make a handler run twice
  // for one event.
  RemoveNotifications();
  // With a solve button, Apply runs OnAPPLYNotification2 and the button requests the solving;
  // without one, Apply makes that request itself. Activating a row moves it to the opposite list,
  // just as the move buttons do.
  callbacks_ = {
      On(this, GetDiaOKNotification(), &Dlg::OnOKNotification),
      On(this, GetDiaAPPLYNotification(), solveButton_ ? &Dlg::OnAPPLYNotification2 : &Dlg::OnAPPLYNotification),
      On(moveToInputsButton_, &Dlg::OnMoveToInputsNotification),
      On(moveToOutputsButton_, &Dlg::OnMoveToOutputsNotification),
      On(switchButton_, &Dlg::OnSwitchIO),
      On(parseButton_, &Dlg::OnParseIO),
      On(inputsList_, YORDlgMultiList::GetActivateNotification(), &Dlg::OnMoveToOutputsNotification),
      On(outputsList_, YORDlgMultiList::GetActivateNotification(), &Dlg::OnMoveToInputsNotification),
      On(inputsList_, YORDlgMultiList::GetCellModifyNotification(), &Dlg::OnInputValueChange),
      On(defaultButton_, &Dlg::OnRestoreDefaultValues),
      On(precisionField_, &Dlg::OnPrecisionChange),
  };
  if (solveButton_) callbacks_.push_back(On(solveButton_, &Dlg::OnAPPLYNotification));
}

void YORVudSetOfEquationsEditorDlgR9::RemoveNotifications() {
  RemoveAnalyseNotificationCB(okCallback_);
  // The member is emptied before the loop, so a second call finds no callback to remove again.
  for (const YORCallback callback : std::exchange(callbacks_, {})) RemoveAnalyseNotificationCB(callback);
}

void YORVudSetOfEquationsEditorDlgR9::OnParameterSelectInWizard() {
  // The dialog's copy of the body has to match the text area before the selection is handled.
  SetBody(textArea_->GetText());
  OnParameterSelectInWizardNotification();
}

void YORVudSetOfEquationsEditorDlgR9::OnCANCELNotification() {
  // The lists and the options go back before the father hears of the cancel, so it finds the set
  // with its former values. A text that parsing has stored is not taken back.
  HandOverLists(restoreInputs_, restoreOutputs_);
  RestoreOldAttributes();
  SendToFather(GetDiaCANCELNotification());
  SignalModification();
}

// The set

void YORVudSetOfEquationsEditorDlgR9::RemoveLastSemiColon() {
  if (!IsBodyEmpty()) ShowText(YORVudServices::RemoveLastSemiColon(textArea_->GetText()));
}

// Makes the text the set's body, if it is valid.
bool YORVudSetOfEquationsEditorDlgR9::StoreText(YORValidationFlags flags) {
  YORVudServices::DisableParseForced();
  // Declared right after parsing is disabled, so that it is enabled again however the function is
  // left, and only once the validation has ended.
  const YORScopeExit resume(YORVudServices::EnableParseForced);
  return ValidateText(flags) == YORParseStatus::Valid;
}

// The lists are arguments because parsing hands over the current ones, while cancelling hands over
// those of the opening.
void YORVudSetOfEquationsEditorDlgR9::HandOverLists(const Parameters& inputs, const Parameters& outputs) {
  set_->SetInputParameters(inputs);
  set_->SetOutputParameters(outputs);
}

void YORVudSetOfEquationsEditorDlgR9::MarkAsUpdated() {
  // The flag is set before the signal, so those who react to the signal read the new state. A
  // relation that is no feature has no flag and only signals.
  if (const YORISpecObject_var feature = relation_) feature->SetUpToDate(true);
  SignalModification();
  std::cerr << " \n YORVudSetOfEquationsEditorDlgR9 UPDATE DONE \n ";
}

void YORVudSetOfEquationsEditorDlgR9::MarkAsNotUpdated() {
  if (const YORISpecObject_var feature = relation_) feature->SetUpToDate(false);
  SignalModification();
}

void YORVudSetOfEquationsEditorDlgR9::SignalModification() {
  if (const YORIRelationEvents_var events = relation_) events->SignalModification();
}
