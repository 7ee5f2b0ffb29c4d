/*
 * Keeps two copies of the expression in step, the one in textArea_ and the one in body_, while the
 * user types, inserts snippets, clears, undoes or formats. Programmed changes write both copies;
 * typed text arrives through OnInput, which brings body_ up to date. The length of body_ before a
 * change serves to decide whether a delayed parse is due, so it has to be read before body_ is
 * overwritten. The methods that insert, clear or format the text leave it alone when the editor is
 * not editable.
 */
#include <algorithm>

#include "Quillbook/expression-editor/YORVudEditorDlg.h"
#include "Quillbook/expression-editor/YORVudFindReplaceDlg.h"
#include "Quillbook/host/frame/DelayedMessages.h"
#include "Quillbook/host/knowledge/Switches.h"

namespace {

using YORVudBodyText::TextWithCaret;

// Without a marker the caret goes behind the snippet, and over a mark of the call into which that was put.
TextWithCaret WithSnippet(const YORUnicodeString& body, const YORTextSpan& selection, YORUnicodeString snippet) {
  // With the marker at offset 4 of a snippet that otherwise reads "sin()", put over the "b" of
  // "a+b" (selection 2 to 3), the text becomes "a+sin()" and the caret 2 + 4 = 6, between the
  // parentheses.
  const YORUnicodeString marker = YORPuxServices::kCaretMarker;
  const int markerOffset = snippet.Find(marker);
  const bool hasMarker = markerOffset != YORUnicodeString::kNotFound;
  if (hasMarker) snippet = snippet.Replaced(markerOffset, marker.Length(), {});

  // A selection may run backwards, so the smaller end is the start. If it reaches past the body,
  // nothing is removed and the snippet is only inserted, at the body's end at the latest.
  const int start = std::min({selection.start, selection.end, body.Length()});
  const int end = std::max(selection.start, selection.end);
  YORUnicodeString text = body.Replaced(start, end <= body.Length() ? end - start : 0, snippet);
  if (hasMarker) return {std::move(text), start + markerOffset};

  // Putting "x" at offset 2 of "f(,)" gives "f(x,)". The character behind the snippet, at 3, is a
  // comma, so the caret goes to 4, ready for the next argument.
  const int behind = start + snippet.Length();
  const bool skipsMark = std::u32string_view(U",()").find(text[behind]) != std::u32string_view::npos;
  return {std::move(text), skipsMark ? behind + 1 : behind};
}

bool FollowsLineFeed(const YORUnicodeString& text, const YORTextSpan& caret) {
  return caret.start == caret.end && text[caret.start - 1] == U'\n';
}

// Without a message command this is false as well, and the callers then schedule no parse.
bool NoMessageWaits() {
  const YORDelayedMsgCmd* messages = YORRymRelationFeatureFactory::GetDelayedMsgCmd();
  return messages && messages->GetInPopupsFlag().IsEmpty();
}

}  // namespace

void YORVudEditorDlg::ShowText(const YORUnicodeString& text) {
  textArea_->SetText(text);
  body_ = text;
}

// ShowText overwrites body_, so the former length is taken first; afterwards there would be
// nothing to compare with.
void YORVudEditorDlg::ChangeText(const YORUnicodeString& text) {
  const int formerLength = body_.Length();
  ShowText(text);
  ParseAfterChange(formerLength);
}

// A subclass may have written the text area silently, so the body is read back from it first.
void YORVudEditorDlg::AddToBody(YORUnicodeString snippet) {
  if (!IsEditable()) return;
  body_ = textArea_->GetText();
  // Replacing the whole text can scroll the area, so the first visible line is noted here and put
  // back after the caret is set.
  const int firstVisibleLine = textArea_->GetFirstVisibleLine();
  TextWithCaret edited = WithSnippet(body_, textArea_->GetSelection(), std::move(snippet));
  if (autoformatActive_) edited = YORVudBodyText::Autoformat(edited.text, edited.caret);
  ShowText(edited.text);
  SetCurseur(edited.caret);
  textArea_->SetFirstVisibleLine(firstVisibleLine);
  // Unlike ParseAfterChange, this asks neither for a new length nor for the absence of waiting
  // messages: an insertion is parsed in any case.
  AddParseTimeOut();
}

// Schedules no parse itself; OnInput does so after calling it. With keepCaret false the caret ends
// behind the last character and the view is not put back.
void YORVudEditorDlg::AutoformatText(bool keepCaret) {
  if (!IsEditable() || !autoformatActive_) return;
  // The formatted text moves into the text area, and the body takes it over in the room that it has: a long body is
  // copied no more than needed.
  const YORUnicodeString& shown = textArea_->GetText();
  const int firstVisibleLine = textArea_->GetFirstVisibleLine();
  TextWithCaret formatted = YORVudBodyText::Autoformat(shown, std::min(textArea_->GetCaret(), shown.Length()));
  const int caret = keepCaret ? formatted.caret : formatted.text.Length();
  textArea_->SetText(std::move(formatted.text));
  body_ = textArea_->GetText();
  SetCurseur(caret);
  if (keepCaret) textArea_->SetFirstVisibleLine(firstVisibleLine);
}

// Counts back from the caret: in "ab" with the caret at 1, offset 1 gives "a" and offset 0 gives
// "b". A selection that is not empty gives the null character.
char32_t YORVudEditorDlg::GetChar(int offset) const {
  const YORTextSpan& selection = textArea_->GetSelection();
  return selection.start == selection.end ? body_[selection.start - offset] : U'\0';
}

void YORVudEditorDlg::SetCurseur(int position) {
  textArea_->SetCaret(position);
  ShowCurrentLine();
}

void YORVudEditorDlg::ShowCurrentLine() {
  if (gotoLineField_) gotoLineField_->SetIntegerValue(YORVudWithParserEditor::GetCurrentLine(textArea_));
}

// A long body is copied on each key, so the body takes the typed text in the room that it has, or else the formatted
// text alone.
void YORVudEditorDlg::OnInput(const YORUnicodeString& text) {
  const int formerLength = body_.Length();
  const bool changesLength = text.Length() != formerLength;
  const bool endsLine = text.Length() > formerLength && FollowsLineFeed(text, textArea_->GetSelection());
  // Formatting waits until a line is finished: the text grew and the caret stands right behind a
  // line feed, or the number of lines differs. The second test catches a paste or a deletion that
  // moves line breaks without leaving the caret behind one. It compares with body_, which must
  // therefore still hold the former text here.
  const bool reformats = autoformatActive_ && changesLength && IsEditable() &&
                         (endsLine || GetNbLine() != YORVudBodyText::LineCount(body_));
  if (reformats) {
    // Holds while AutoformatText writes the text area, so that typing and formatting count as one
    // step.
    const auto asOneStep = textArea_->Amending();
    AutoformatText(/*keepCaret=*/true);
  } else {
    body_ = text;
  }
  if (changesLength && NoMessageWaits()) AddParseTimeOut();
}

void YORVudEditorDlg::ParseAfterChange(int formerLength) {
  if (body_.Length() != formerLength && NoMessageWaits()) AddParseTimeOut();
}

void YORVudEditorDlg::OnAutoformatSwitched() {
  autoformatActive_ = autoformatCheck_->IsChecked();
  AutoformatText(/*keepCaret=*/false);
  ShowSwitchIcons();
  SetPreferred(kAutoformatPreference, autoformatActive_);
}

void YORVudEditorDlg::OnClear() {
  if (!IsEditable()) return;
  // With this switch on, the button does not clear at all: the text stays and the editor gives way
  // to a small panel.
  if (YORNewKD3Advanced()) return StepAside();
  ChangeText({});
  SetCurseur(0);
  SetFocusOnTextArea();
}

// Leaves the 3D view free, with one button that brings the editor back.
void YORVudEditorDlg::StepAside() {
  auto* panel = Add<YORDlgDialog>("RestorePanel", YORDlgWndToolWindow | YORDlgWndNoButton);
  auto* button = panel->Add<YORDlgPushButton>("RestoreButton");
  button->SetTitle(kTexts("RestoreButton"));
  panel->Attach4Sides(button);
  const auto restore = [this, panel] {
    // The destruction is delayed because this runs inside a notification from the panel or its
    // button. Closing the panel does the same as pushing the button, so both ways bring the editor
    // back.
    panel->RequestDelayedDestruction();
    Show();
  };
  On(button, restore);
  On(panel, GetWindCloseNotification(), restore);
  panel->Show();
  Hide();
}

// The length test looks at body_, not at the text area, so a parse follows only if body_ has a new
// length by the time the step returns.
void YORVudEditorDlg::OnUndoRedo(void (YORQZEditorDlg::*step)()) {
  const int formerLength = body_.Length();
  (textArea_->*step)();
  ShowCurrentLine();
  ParseAfterChange(formerLength);
  SetFocusOnTextArea();
}

void YORVudEditorDlg::OnUndoRedoAvailability(YORCommand*, YORNotification* notification, void*) {
  const auto* availability = dynamic_cast<const YORVudUndoRedoAvailabilityChanged*>(notification);
  // Other notifications are ignored. undoButton_ answers for both buttons, so they have to be
  // created together.
  if (!availability || !undoButton_) return;
  undoButton_->SetSensitive(availability->CanUndo());
  redoButton_->SetSensitive(availability->CanRedo());
}

void YORVudEditorDlg::OnGotoLine() {
  YORVudWithParserEditor::GotoLine(textArea_, gotoLineField_->GetIntegerValue());
  // The field is filled again from the text area, and so shows the line reached rather than the
  // number typed.
  ShowCurrentLine();
  SetFocusOnTextArea();
}

void YORVudEditorDlg::OnFindAndReplace() {
  // Made at the first use and kept, since closing it only hides it.
  if (!findReplaceDialog_) findReplaceDialog_ = new YORVudFindReplaceDlg(*this, *textArea_);
  findReplaceDialog_->Open();
}
