/*
 * Searches the target's text and replaces in it, with the target's selection as the only record of
 * the current match. FindNext selects a match, Replace acts on it and moves on, and ReplaceAll
 * works on the whole text at once. Replacements go through the editor's ChangeText, never straight
 * to the target, so that the editor's body and its parsing keep up.
 */
#include "Quillbook/expression-editor/YORVudFindReplaceDlg.h"

#include "Quillbook/core/YORFrameStyles.h"

#include <algorithm>

#include "Quillbook/expression-editor/YORVudEditorDlg.h"
#include "Quillbook/host/commands/Application.h"

namespace {

constexpr int kFieldWidth = 20;
// Also serves as the identifier by which the timer is removed, so adding and removing must use the
// same constant.
constexpr int kRefocusDelay = 500;

// Rows 1 and 3 are left to the empty labels that keep the fields apart.
enum Row { kFindRow = 0, kReplaceRow = 2, kButtonsRow = 4 };

// The buttons frame, whose first column takes the spare width.
enum ButtonColumn { kLeadingSpacerColumn, kFindNextColumn, kMiddleSpacerColumn, kReplaceColumn };
constexpr int kReplaceAllRow = 1;

}  // namespace

YORVudFindReplaceDlg::YORVudFindReplaceDlg(YORVudEditorDlg& editor, YORDlgEditor& target)
    : YORDlgDialog(&editor, ClassName(), YORDlgWndFitContents | YORDlgWndNoButton | YORDlgGridLayout),
      editor_(editor),
      target_(target) {
  BuildFields();
  BuildButtons();
  // Hiding keeps the dialog and the contents of its fields for the next Open.
  On(this, GetWindCloseNotification(), [this] { Hide(); });
}

// The waiting callback uses this object, so it must not outlive it.
YORVudFindReplaceDlg::~YORVudFindReplaceDlg() { YORApplication::MainApplication()->RemoveTimeOut(kRefocusDelay, this); }

void YORVudFindReplaceDlg::BuildFields() {
  Add<YORDlgLabel>({.row = kFindRow, .column = 0}, "FindLabel");
  findField_ = Add<YORDlgEditor>({.row = kFindRow, .column = 1}, "FindEditor");
  findField_->SetVisibleTextWidth(kFieldWidth);
  On(findField_, YORDlgEditor::GetEditValidateNotification(), &YORVudFindReplaceDlg::FindNext);
  Add<YORDlgLabel>({.row = kFindRow + 1, .column = 1}, "EmptyLabel");

  Add<YORDlgLabel>({.row = kReplaceRow, .column = 0}, "ReplaceLabel");
  replaceField_ = Add<YORDlgEditor>({.row = kReplaceRow, .column = 1}, "ReplaceEditor");
  Add<YORDlgLabel>({.row = kReplaceRow + 1, .column = 0}, "Empty3");
  SetGridColumnResizable(1);
}

// The spacers keep the buttons to the right, Replace All under Replace.
void YORVudFindReplaceDlg::BuildButtons() {
  auto* frame = Add<YORDlgFrame>({.row = kButtonsRow, .columnSpan = 2}, "ButtonsFrame", YORBareGridFrame);
  frame->Add<YORDlgLabel>({0, kLeadingSpacerColumn}, "Empty1");
  On(frame->Add<YORDlgPushButton>({0, kFindNextColumn}, "FindNextButton"), &YORVudFindReplaceDlg::FindNext);
  frame->Add<YORDlgLabel>({0, kMiddleSpacerColumn}, "Empty2");
  replaceButton_ = frame->Add<YORDlgPushButton>({0, kReplaceColumn}, "ReplaceButton");
  On(replaceButton_, &YORVudFindReplaceDlg::Replace);
  replaceAllButton_ = frame->Add<YORDlgPushButton>({kReplaceAllRow, kReplaceColumn}, "ReplaceAllButton");
  On(replaceAllButton_, &YORVudFindReplaceDlg::ReplaceAll);
  frame->SetGridColumnResizable(kLeadingSpacerColumn);
}

void YORVudFindReplaceDlg::Open() {
  // With nothing selected, the text of the former search stays.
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
  // Starting behind the selection keeps the current match from being found again. In "abab" with
  // "ab" selected at 0 to 2, the search from 2 finds the match at 2; the next one, from 4, finds
  // nothing and starts over at 0.
  int match = target_.GetText().Find(wanted, std::max(selection.start, selection.end));
  if (match == YORUnicodeString::kNotFound) match = target_.GetText().Find(wanted);
  if (match == YORUnicodeString::kNotFound) return;

  target_.SetSelection({match, match + wanted.Length()});
  // Sent by hand, so that whoever follows the target's caret learns of the new place.
  target_.Notify(YORDlgEditor::GetCaretNotification());
  YORVudWithParserEditor::ScrollToLine(target_, YORVudWithParserEditor::GetCurrentLine(&target_));
  FocusTarget();
  if (!replaceField_->GetText().IsEmpty() && editor_.IsEditable()) replaceButton_->SetSensitive(true);
}

void YORVudFindReplaceDlg::Replace() {
  const YORUnicodeString& wanted = findField_->GetText();
  // Only a selection that equals the wanted text is replaced, so a push before any match is
  // selected changes nothing.
  if (!editor_.IsEditable() || wanted.IsEmpty() || target_.GetSelectedText() != wanted) return;
  const int start = std::min(target_.GetSelection().start, target_.GetSelection().end);
  editor_.ChangeText(target_.GetText().Replaced(start, wanted.Length(), replaceField_->GetText()));
  // The caret goes behind the replacement, so that the search does not begin inside it. Replacing
  // the first "a" of "a+a" by "aa" gives "aa+a" with the caret at 2, and the next match is at 3.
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
  // A timer still waiting from an earlier call is dropped, so at most one is pending.
  application->RemoveTimeOut(kRefocusDelay, this);
  application->AddTimeOut(kRefocusDelay, this, [this] { target_.SetFocus(); });
}
