#include "Quillbook/expression-editor/YORVudFindReplaceDlg.h"

#include <algorithm>

#include "Quillbook/expression-editor/YORVudEditorDlg.h"
#include "Quillbook/host/commands/Application.h"

namespace {

constexpr int kFieldWidth = 20;
constexpr int kRefocusDelay = 500;

}  // namespace

YORVudFindReplaceDlg::YORVudFindReplaceDlg(YORVudEditorDlg& editor, YORDlgEditor& target)
    : YORDlgDialog(&editor, ClassName(), YORDlgWndFitContents | YORDlgWndNoButton | YORDlgGridLayout),
      editor_(editor),
      target_(target) {
  BuildFields();
  BuildButtons();
  On(this, GetWindCloseNotification(), [this] { Hide(); });
}

void YORVudFindReplaceDlg::BuildFields() {
  Add<YORDlgLabel>({0, 0}, "FindLabel");
  findField_ = Add<YORDlgEditor>({0, 1}, "FindEditor");
  findField_->SetVisibleTextWidth(kFieldWidth);
  On(findField_, YORDlgEditor::GetEditValidateNotification(), &YORVudFindReplaceDlg::FindNext);

  Add<YORDlgLabel>({1, 0}, "ReplaceLabel");
  replaceField_ = Add<YORDlgEditor>({1, 1}, "ReplaceEditor");
  SetGridColumnResizable(1);
}

void YORVudFindReplaceDlg::BuildButtons() {
  auto* frame = Add<YORDlgFrame>({.row = 2, .columnSpan = 2, .attachment = YORGridRight}, "ButtonsFrame",
                                 YORDlgFraBare | YORDlgGridLayout);
  On(frame->Add<YORDlgPushButton>({0, 0}, "FindNextButton"), &YORVudFindReplaceDlg::FindNext);
  replaceButton_ = frame->Add<YORDlgPushButton>({0, 1}, "ReplaceButton");
  On(replaceButton_, &YORVudFindReplaceDlg::Replace);
  replaceAllButton_ = frame->Add<YORDlgPushButton>({0, 2}, "ReplaceAllButton");
  On(replaceAllButton_, &YORVudFindReplaceDlg::ReplaceAll);
}

void YORVudFindReplaceDlg::Open() {
  if (const YORUnicodeString selected = target_.GetSelectedText(); !selected.IsEmpty()) findField_->SetText(selected);
  replaceButton_->SetSensitive(editor_.IsEditable());
  replaceAllButton_->SetSensitive(editor_.IsEditable());
  Show();
  findField_->SetFocus();
}

void YORVudFindReplaceDlg::FindNext() {
  const YORUnicodeString& wanted = findField_->GetText();
  if (wanted.IsEmpty()) return;
  const YORTextSpan selection = target_.GetSelection();
  int match = target_.GetText().Find(wanted, std::max(selection.start, selection.end));
  if (match == YORUnicodeString::kNotFound) match = target_.GetText().Find(wanted);
  if (match == YORUnicodeString::kNotFound) return;

  target_.SetSelection({match, match + wanted.Length()});
  target_.Notify(YORDlgEditor::GetCaretNotification());
  YORVudWithParserEditor::ScrollToLine(target_, YORVudWithParserEditor::GetCurrentLine(&target_));
  FocusTarget();
}

void YORVudFindReplaceDlg::Replace() {
  const YORUnicodeString& wanted = findField_->GetText();
  if (!editor_.IsEditable() || wanted.IsEmpty() || target_.GetSelectedText() != wanted) return;
  const int start = std::min(target_.GetSelection().start, target_.GetSelection().end);
  editor_.ChangeText(target_.GetText().Replaced(start, wanted.Length(), replaceField_->GetText()));
  target_.SetCaret(start + replaceField_->GetText().Length());
  FindNext();
}

void YORVudFindReplaceDlg::ReplaceAll() {
  const YORUnicodeString& wanted = findField_->GetText();
  if (!editor_.IsEditable() || wanted.IsEmpty()) return;
  editor_.ChangeText(target_.GetText().ReplacedAll(wanted, replaceField_->GetText()));
  FocusTarget();
}

// Twice, because the window system may hand the focus back to the button that was pushed.
void YORVudFindReplaceDlg::FocusTarget() {
  target_.SetFocus();
  YORApplication* application = YORApplication::MainApplication();
  application->RemoveTimeOut(kRefocusDelay, this);
  application->AddTimeOut(kRefocusDelay, this, [this] { target_.SetFocus(); });
}
