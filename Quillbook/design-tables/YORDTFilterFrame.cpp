/*
 * Keeps a table's filter, the line of controls that shows it and the configurations list in step.
 * The filter changes by the check button, by typed text or through the expression editor, and
 * Refill then passes the state of the button on to the list. The handlers use table_ without a
 * check, so SetDesignTable must come before any user action. While an editor is open,
 * filterCommand_ is set and the dialog reports to this frame; CloseEditor then passes the final OK
 * or Cancel to the command and discards it.
 */
#include "Quillbook/design-tables/YORDTFilterFrame.h"

#include "Quillbook/core/YORFrameStyles.h"
#include "Quillbook/design-tables/YORRymDTRequestDlg.h"
#include "Quillbook/host/commands/Application.h"
#include "Quillbook/relation-editors/YORVudRelationEditorCmd.h"

namespace {

constexpr YORDlgStyle kRequestStyle = YORDlgWndButtonsBelow | YORDlgWndPlainBorder | YORDlgWndHelp | YORDlgWndOKCancel;

// The check button, the filter's text, then the button that edits it.
constexpr int kEditorColumn = 1;
constexpr int kEditButtonColumn = 2;

}  // namespace

YORDTFilterFrame::YORDTFilterFrame(YORDialog* parent, YORString name, Owner owner, YORIParmPublisher_var root,
                                   KnownParameters knownParameters)
    : YORDlgFrame(parent, std::move(name), YORBareGridFrame),
      owner_(owner),
      root_(std::move(root)),
      knownParameters_(std::move(knownParameters)) {
  // The button and the editor are made by their member initializers, so they exist by now.
  On(checkButton_, &YORDTFilterFrame::OnFilterCheckChange);
  On(editor_, &YORDTFilterFrame::OnFilterEditorChange);
  On(Add<YORDlgPushButton>({0, kEditButtonColumn}, "FilterEditButton"), &YORDTFilterFrame::OnEditFilter);
  SetGridColumnResizable(kEditorColumn);
}

// An open editor has this frame as its father, so its command must go with the frame.
YORDTFilterFrame::~YORDTFilterFrame() { YORDiscard(filterCommand_); }

void YORDTFilterFrame::SetDesignTable(const YORIDesignTable_var& table) {
  table_ = table;
  const YORIRymRelationExp_var filter = table_->GetFilter();
  // Without a filter the button is checked, so that GiveToTable leaves a filter made later
  // switched on.
  checkButton_->SetChecked(!filter || filter->IsActive(), YORNotify::Yes);
  if (filter) editor_->SetText(filter->Body(root_), owner_ == Owner::EditionDialog ? YORNotify::Yes : YORNotify::No);
}

void YORDTFilterFrame::Refill() {
  // The list is optional and weakly held, so there may be none to refill.
  if (list_) list_->ApplyFilter(IsChecked());
}

void YORDTFilterFrame::GiveToTable(const YORIRymRelationExp_var& filter) {
  // Switched off before the table gets it, so that the table does not apply a filter while the
  // button is unchecked.
  if (!IsChecked()) filter->Deactivate();
  table_->SetFilter(filter);
}

void YORDTFilterFrame::OnFilterCheckChange() {
  const YORIRymRelationExp_var filter = table_->GetFilter();
  // With no filter there is nothing to switch; GiveToTable looks at the button when one is made.
  if (!filter) return;
  IsChecked() ? filter->Activate() : filter->Deactivate();
  Refill();
}

// A typed filter

void YORDTFilterFrame::OnFilterEditorChange() {
  // Blank text, spaces included, removes the filter and is not checked as an expression.
  if (editor_->GetText().Trimmed().IsEmpty()) {
    table_->SetFilter(nullptr);
    return Refill();
  }
  const YORRymBody body{editor_->GetText(), knownParameters_(), root_};
  const YORErrorScope errors;
  // A text that fails its check leaves the table's filter and the listed rows as they were.
  if (table_->GetFilter() ? ChangeFilter(body) : CreateFilter(body)) Refill();
}

bool YORDTFilterFrame::ChangeFilter(const YORRymBody& body) {
  if (!YORVudServices::TestCheck(body)) return false;
  const YORIRymRelationExp_var filter = table_->GetFilter();
  const bool wasActive = filter->IsActive();
  // The filter is off while its body changes, and is switched on again only if it was on before.
  filter->Deactivate();
  filter->ChangeBody(body);
  if (wasActive) filter->Activate();
  return true;
}

bool YORDTFilterFrame::CreateFilter(const YORRymBody& body) {
  const YORIRymRelationFactory_var factory = YORRymParmServices::GetFactory(root_);
  if (!factory || !YORVudServices::TestCheck(body)) return false;
  GiveToTable(factory->CreateCheck({}, body));
  return true;
}

// The expression editor. Its command deletes a new filter that has not been given to the table.

void YORDTFilterFrame::OnEditFilter() {
  // One editor at a time: the command is there for as long as it is open.
  if (filterCommand_) return;
  const YORIRymRelationExp_var filter = FilterToEdit();
  if (!filter) return;

  YORDlgWindow* window = GetFatherWindow();
  if (owner_ == Owner::EditionDialog) {
    window->Hide();
    YORApplication::MainApplication()->UpdateDisplay();
  }
  OpenEditor(filter);
  // This also hides the window of the configuration dialog, which the branch above leaves visible
  // until the editor is open. The window returns when the command is deleted, whichever way the
  // editor ends.
  window->Hide();
  AddCallback(window, filterCommand_.get(), YORCommand::Delete(), &YORDlgWindow::Show);
}

// Null when a new one is needed and nothing can make it.
YORIRymRelationExp_var YORDTFilterFrame::FilterToEdit() const {
  if (const YORIRymRelationExp_var filter = table_->GetFilter()) return filter;
  const YORIRymRelationFactory_var factory = YORRymParmServices::GetFactory(root_);
  if (!factory) return nullptr;

  // The new filter is not yet the table's; TakeEditedFilter hands it over on OK or Apply.
  const YORIRymRelationExp_var filter = factory->CreateCheck({}, {{}, {}, root_});
  if (owner_ == Owner::EditionDialog) filter->SetState(YORIRymNaming::State::Applicative);
  return filter;
}

void YORDTFilterFrame::OpenEditor(const YORIRymRelationExp_var& filter) {
  auto* dialog = new YORRymDTRequestDlg(YORMainWindow(), "RequestDlg", filter, YORRymParser::Create(filter, root_),
                                        root_, kRequestStyle);
  dialog->SetBehaviourOnEmptyText(true);
  dialog->Build();
  requestDialog_ = dialog;
  filterCommand_ = new YORVudRelationEditorCmd(dialog, "FilterDlgCmd", filter, /*appends=*/false);

  // OK, Apply and Cancel come to the frame first, so that the table is up to date before the
  // command hears of the end.
  dialog->SetFather(this);
  On(dialog, YORDlgDialog::GetDiaOKNotification(), &YORDTFilterFrame::OnFilterDlgOK);
  On(dialog, YORDlgDialog::GetDiaAPPLYNotification(), &YORDTFilterFrame::OnFilterDlgApply);
  On(dialog, YORDlgDialog::GetDiaCANCELNotification(), &YORDTFilterFrame::OnFilterDlgCancel);
  On(dialog, YORDlgDialog::GetWindCloseNotification(), &YORDTFilterFrame::OnFilterDlgCancel);
  dialog->Show();
}

void YORDTFilterFrame::OnFilterDlgOK() {
  if (!filterCommand_) return;
  // OK on an empty text takes the filter away from the table.
  if (!requestDialog_->IsBodyEmpty()) {
    TakeEditedFilter();
  } else {
    editor_->SetText({});
    if (table_->GetFilter()) {
      table_->SetFilter(nullptr);
      Refill();
    }
  }
  CloseEditor(YORDlgDialog::GetDiaOKNotification());
}

// The editor goes on with its relation, so an empty text removes nothing yet.
void YORDTFilterFrame::OnFilterDlgApply() {
  if (!requestDialog_->IsBodyEmpty()) TakeEditedFilter();
}

void YORDTFilterFrame::OnFilterDlgCancel() {
  if (filterCommand_) CloseEditor(YORDlgDialog::GetDiaCANCELNotification());
}

void YORDTFilterFrame::TakeEditedFilter() {
  const YORIRymRelationExp_var& filter = requestDialog_->GetFilter();
  // A filter that was already the table's has been edited in place. A new one is handed over once,
  // so a second Apply finds it there.
  if (table_->GetFilter() != filter) GiveToTable(filter);
  editor_->SetText(filter->Body(root_));
  // An inactive filter rejects no rows in the list, so a change to its text alters nothing there.
  if (filter->IsActive()) Refill();
}

void YORDTFilterFrame::CloseEditor(YORNotification* notification) {
  // The father must change before the notification is sent, or it would come back to this frame.
  // The command is discarded last, since it has to receive it.
  requestDialog_->SetFather(filterCommand_);
  requestDialog_->SendToFather(notification);
  YORDiscard(filterCommand_);
}
