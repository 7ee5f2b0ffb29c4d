/*
 * Lets the user narrow a list of type names by typing and hands the choice to the father. Input
 * goes through OnTyping, which cuts the text at the caret, has ShowMatchesOf turn it into a
 * pattern and list the matches, and then selects the part that completion added. Refresh writes
 * the first match into the field while completing_ is set. Hiding the dialog runs the visibility
 * handler, which passes the type to an owning YORVudTypeChooserEditor unless cancelled_ is set.
 */
#include "Quillbook/expression-editor/YORVudTypeChooser.h"

#include "Quillbook/expression-editor/YORVudTypeChooserEditor.h"
#include "Quillbook/host/knowledge/Signature.h"

namespace {

constexpr const char* kWildcard = "*";

// All choosers share them.
YORUnicodeString lastTextSeen;
// The typed part of the last completed text: with "Category" completed from "ca" it is "Ca".
YORUnicodeString lastPrefix;

}  // namespace

YORVudTypeChooser::YORVudTypeChooser(YORDialog* father, YORString name, YORListValYORUnicodeString typeNames,
                                     YORDlgStyle style)
    : YORVudRememberSizePositionDlg(father, std::move(name), style), allNames_(std::move(typeNames)) {
  YORVudTypeChooser::Build();
}

YORVudTypeChooser::YORVudTypeChooser(YORDialog* father, YORString name, YORDlgStyle style)
    : YORVudTypeChooser(father, std::move(name), {}, style) {
  ReadDictionary();
}

YORVudTypeChooser::YORVudTypeChooser() : YORVudTypeChooser(YORMainWindow(), ClassName(), kDefaultStyle) {}

void YORVudTypeChooser::Build() {
  YORVudRememberSizePositionDlg::Build();
  typeField_ = Add<YORDlgEditor>({0, 0}, "TypeEditor");
  typeList_ = Add<YORDlgSelectorList>({1, 0}, "TypeList");
  SetGridRowResizable(1);
  SetGridColumnResizable(0);

  typeField_->SetInputCallback([this](const YORUnicodeString& text) { OnTyping(text); });
  On(typeField_, &YORVudTypeChooser::OnTypeEditorEditModifyNotification);
  On(typeList_, &YORVudTypeChooser::OnTypeListListSelectNotification);
  On(typeList_, typeList_->GetActivateNotification(), &YORVudTypeChooser::OnTypeListListActivateNotification);
  On(this, GetVisibilityNotification(), &YORVudTypeChooser::OnYORVudTypeChooserVisibilityNotification);
  On(this, GetDiaOKNotification(), &YORVudTypeChooser::OnYORVudTypeChooserDiaOKNotification);
  On(this, GetDiaCANCELNotification(), &YORVudTypeChooser::OnYORVudTypeChooserDiaCANCELNotification);
  On(this, GetWindCloseNotification(), &YORVudTypeChooser::OnYORVudTypeChooserDiaCANCELNotification);
}

void YORVudTypeChooser::ReadDictionary() {
  const YORITypeDictionary_var dictionary = YORGlobalFunctions::GetTypeDictionary();
  if (!dictionary) return;
  for (const YORUnicodeString& package : dictionary->Packages()) {
    for (const YORIRymType_var& type : dictionary->TypesOf(package)) {
      if (type) allNames_.Append(type->Name());
    }
  }
  allNames_.RemoveDuplicates();
  QuickSort(allNames_);
  Refresh({});
}

void YORVudTypeChooser::AddType(const YORUnicodeString& name, bool refresh) {
  if (allNames_.Contains(name)) return;
  // Goes to the end of the list: only ReadDictionary sorts.
  allNames_.Append(name);
  if (refresh) Refresh({});
}

void YORVudTypeChooser::Clean() {
  allNames_.RemoveAll();
  Refresh({});
}

YORUnicodeString YORVudTypeChooser::GetType() const { return FieldNamesAType() ? typeField_->GetText() : "None"; }

void YORVudTypeChooser::SetText(const YORUnicodeString& text) {
  // With the caret in front, the text is not taken for typing.
  typeField_->SetCaret(0);
  typeField_->SetText(text, YORNotify::Yes);

  // A field that was empty already has not notified.
  if (text.IsEmpty()) Refresh({});
}

int YORVudTypeChooser::GetSelection() { return selectionEnd_ = typeField_->GetCaret(); }

void YORVudTypeChooser::SetSelection(int offset) {
  if (!completing_) return;
  typeField_->SetFocus();
  typeField_->SetSelection({selectionEnd_ + offset, typeField_->GetText().Length()});
}

void YORVudTypeChooser::Refresh(const YORListValYORUnicodeString& names) {
  // A search without a match therefore shows all names, ends the completion and leaves the field
  // as it is.
  if (names.IsEmpty()) {
    typeList_->SetLines(allNames_);
    completing_ = false;
    return;
  }
  typeList_->SetLines(names);
  typeList_->SetSelect(0);
  if (completing_) typeField_->SetText(names.First());
}

YORVudTypeChooser::Pattern YORVudTypeChooser::ComputePattern(const YORUnicodeString& text) {
  // For "Ab*cd*" the pieces are "ab" and "cd", with the start anchored and the end free. Without a
  // star the end is free too, which makes a plain prefix. A lone "*" leaves no piece and matches
  // nothing, so Refresh lists all names.
  Pattern pattern{.pieces = text.ToLower().Split(kWildcard),
                  .startAnchored = !text.StartsWith(kWildcard),
                  .endAnchored = text.Contains(kWildcard) && !text.EndsWith(kWildcard)};
  pattern.pieces.RemoveIf([](const YORUnicodeString& piece) { return piece.IsEmpty(); });
  return pattern;
}

bool YORVudTypeChooser::Pattern::Matches(const YORUnicodeString& name) const {
  const YORUnicodeString lowered = name.ToLower();
  if (pieces.IsEmpty() || (startAnchored && !lowered.StartsWith(pieces.First()))) return false;

  int from = 0;
  for (const YORUnicodeString& piece : pieces) {
    const int found = lowered.Find(piece, from);
    if (found == YORUnicodeString::kNotFound) return false;
    from = found + piece.Length();
  }
  // Each piece is found at its first possible place, but the last one may stand again at the end:
  // for "a*b" in "abcb" the search stops at the first b, and the name still matches.
  return !endAnchored || lowered.EndsWith(pieces.Last());
}

YORListValYORUnicodeString YORVudTypeChooser::FindType(const Pattern& pattern) const {
  YORListValYORUnicodeString matches = allNames_;
  matches.RemoveIf([&](const YORUnicodeString& name) { return !pattern.Matches(name); });
  return matches;
}

void YORVudTypeChooser::ShowMatchesOf(const YORUnicodeString& text) {
  // Must be set before Refresh, which reads it and may clear it.
  completing_ = !text.Contains(kWildcard);
  Refresh(FindType(ComputePattern(text)));
}

void YORVudTypeChooser::OnTyping(const YORUnicodeString& text) {
  if (std::exchange(lastTextSeen, text) == text) return;
  // GetSelection has to come first in this test, since it also notes the caret for the lines
  // below.
  if (GetSelection() == 0 && !text.IsEmpty()) return;

  // Deleting the completed part steps back by a character, or it would only come again.
  const int offset = text == lastPrefix ? -1 : 0;
  // With "Ca" typed and "Category" shown, deleting the selected rest leaves "Ca" and the caret at
  // 2: end is 1, "C" is completed anew and the selection starts at 1. After a single letter end is
  // 0, so the whole text is completed and all of it selected, and the next deletion empties the
  // field.
  const int end = selectionEnd_ + offset;
  const YORUnicodeString prefix = end > 0 ? text.SubString(0, end) : text;
  ShowMatchesOf(prefix);
  SetSelection(offset);

  // As the field now spells them: completing may have changed the case.
  lastTextSeen = typeField_->GetText();
  lastPrefix = lastTextSeen.SubString(0, prefix.Length());
}

void YORVudTypeChooser::OnTypeEditorEditModifyNotification() {
  // A click in the list commits the completed text, and the lines must not change under that click.
  const bool isCompletion = completing_ && typeField_->GetText() == typeList_->GetSelectedText();
  if (!isCompletion) ShowMatchesOf(typeField_->GetText());
}

void YORVudTypeChooser::OnTypeListListSelectNotification() {
  if (typeList_->GetSelect() == YORNoLine || typeList_->GetSelectedText() == typeField_->GetText()) return;
  typeField_->SetText(typeList_->GetSelectedText());
  typeField_->SetFocus();
  lastTextSeen = typeField_->GetText();
}

void YORVudTypeChooser::OnYORVudTypeChooserDiaOKNotification() {
  Hide();
  SendToFather(&notification_);
}

void YORVudTypeChooser::OnYORVudTypeChooserDiaCANCELNotification() {
  // Set before hiding, because the visibility handler reads and resets it.
  cancelled_ = true;
  Hide();
}

void YORVudTypeChooser::OnYORVudTypeChooserVisibilityNotification() {
  auto* owner = dynamic_cast<YORVudTypeChooserEditor*>(GetFather());
  if (!owner) return;
  if (IsShown()) return owner->ChangeVisibility(YORVisibility::Hidden);

  // A text that names no type is passed on as empty, not as "None". After cancelling, the owner
  // keeps the text it has.
  if (!std::exchange(cancelled_, false)) owner->SetText(FieldNamesAType() ? GetType() : "", YORNotify::Yes);
  owner->ChangeVisibility(YORVisibility::Shown);
}
