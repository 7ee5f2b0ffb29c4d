/*
 * Connects the text with the parameter wizard, the type wizard and the 3D view, in both
 * directions. A choice in a wizard becomes a snippet that goes through InsertChoice into the text.
 * A move of the caret goes the other way: the name under it is looked up as a local variable, then
 * as a parameter, then as a type wizard entry, and the first that fits is presented. That lookup
 * also sets pointedObject_, on which the contextual menu acts. Either wizard may be absent, so the
 * lookups test for it.
 */
#include <algorithm>

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/expression-editor/YORVudEditorDlg.h"
#include "Quillbook/expression-editor/YORVudTypeWizard.h"
#include "Quillbook/expression-editor/YORVudWizard.h"
#include "Quillbook/host/frame/Header.h"
#include "Quillbook/host/knowledge/Names.h"

// What the wizards insert

void YORVudEditorDlg::InsertChoice(const YORUnicodeString& snippet) {
  AddToBody(snippet);
  SetFocusOnTextArea();
}

void YORVudEditorDlg::OnParameterSelectInWizardNotification() { InsertChoice(wizard_->GetSelectedParameter() + " "); }

// Opens the wizard, or discards it when it is there already. The preference is set to true only on
// opening; OnTypeWizardClosed sets it to false.
void YORVudEditorDlg::ToggleTypeWizard() {
  if (typeWizard_) return YORDiscard(typeWizard_);
  typeWizard_ = new YORVudTypeWizard(this);
  typeWizard_->Build();
  typeWizard_->Show();
  On(typeWizard_, GetWindCloseNotification(), &YORVudEditorDlg::OnTypeWizardClosed);
  On(typeWizard_, typeWizard_->GetAttributeChoiceNotification(), &YORVudEditorDlg::OnAttributeChosen);
  On(typeWizard_, typeWizard_->GetMethodChoiceNotification(), &YORVudEditorDlg::OnMethodChosen);
  On(typeWizard_, typeWizard_->GetTypeChoiceNotification(), &YORVudEditorDlg::OnTypeChosen);
  SetPreferred(TypeWizardPreference(), true);
}

void YORVudEditorDlg::OnTypeWizardClosed() {
  YORDiscard(typeWizard_);
  // While closing_ is set the stored preference stays as it was, so that the end of the editor
  // does not count as the user's wish to do without the wizard.
  if (!closing_) SetPreferred(TypeWizardPreference(), false);
}

void YORVudEditorDlg::OnAttributeChosen() {
  const YORUnicodeString name = typeWizard_->GetSelectedAttribute().Name;
  // The leading point makes the name follow the object written before it: "Mass" is inserted as
  // ".Mass ".
  if (!name.IsEmpty()) InsertChoice("." + name + " ");
}

void YORVudEditorDlg::OnMethodChosen() {
  if (const auto method = typeWizard_->GetSelectedMethod()) {
    InsertChoice(YORPuxServices::GetStringToPasteInEditor(method) + " ");
  }
}

void YORVudEditorDlg::OnTypeChosen() {
  using YORRymValueServices::ValidPathname;
  const YORIRymType_var type = typeWizard_->GetSelectedType();
  if (!type) return;
  // The new variable must not take a name that the body has in use. If the type is "Point" and
  // UnusedName gives "Point1", the inserted line reads "Let Point1 (Point) ", and its line feed
  // takes the caret to the next line.
  const YORUnicodeString name = YORVudBodyText::UnusedName(type->Name(), body_);
  InsertChoice("Let " + ValidPathname(name) + " (" + ValidPathname(type->Name()) + ") \n");
}

// What the wizards and the 3D view follow

void YORVudEditorDlg::LetTypeWizardFollow(const YORBaseUnknown_var& object) {
  if (typeWizard_) typeWizard_->OnObjectSelection(object);
}

void YORVudEditorDlg::OnSelectionNotification() {
  // Cleared before anything is looked up, so that the menu cannot act on the object of an earlier
  // caret position when nothing is found now.
  pointedObject_ = nullptr;
  ShowCurrentLine();
  UpdateLocalVariables();

  const YORUnicodeString path = textArea_->GetTokenBelowCursor(YORQZEditorDlg::TokenExtent::Path);
  const YORUnicodeString word = textArea_->GetTokenBelowCursor(YORQZEditorDlg::TokenExtent::Word);
  if (path.IsEmpty()) return;
  // The whole path is tried before the single word, as it is the more exact. Local variables come
  // before parameters and thus hide a parameter of the same name.
  if (PresentLocalVariable(path) || PresentLocalVariable(word)) return;
  if (PresentParameter(path) || PresentParameter(word)) return;
  if (typeWizard_ && !typeWizard_->OnStringSelection(path) && word != path) typeWizard_->OnStringSelection(word);
}

void YORVudEditorDlg::UpdateLocalVariables() {
  // The notification also comes when only the caret moves; the comparison spares a new analysis of
  // an unchanged text.
  if (body_ == analysedBody_) return;
  analysedBody_ = body_;
  localVariables_ = YORVudBodyText::LocalVariables(textArea_->GetText());
}

bool YORVudEditorDlg::PresentLocalVariable(const YORUnicodeString& name) {
  const auto variable = std::ranges::find(localVariables_, name, &YORVudBodyText::LocalVariable::name);
  if (variable == localVariables_.end()) return false;

  const YORUnicodeString typeName = YORRymValueServices::SuppressBackQuote(variable->typeName);
  const YORIRymType_var type = YORParmDictionary::FindType(typeName);
  // A variable of the text has no parameter that the wizard could show, so a volatile one of its
  // type is made for the purpose, read-only because it holds nothing worth editing.
  const YORIRymParm_var sample = type ? YORParmDictionary::GetVolatileFactory()->CreateParameter(type, name) : nullptr;
  // The name is a local variable even if its type is unknown, so the search ends here and no
  // parameter of that name is presented.
  if (!sample) return true;
  sample->SetUserAccessMode(YORIRymParm::UserAccessMode::ReadOnly);
  if (wizard_) wizard_->ChangeParm(sample);
  if (typeWizard_) typeWizard_->OnStringSelection(typeName);
  return true;
}

bool YORVudEditorDlg::PresentParameter(const YORUnicodeString& name) {
  const YORIRymParm_var parameter = wizard_ ? wizard_->GetParameterFromName(name) : nullptr;
  if (!parameter) return false;

  wizard_->ChangeParm(parameter);
  pointedObject_ = parameter->OwningObject();
  // The owner is preferred to the parameter for highlighting and for the menu's commands; a
  // parameter without an owner represents itself.
  if (pointedObject_) {
    YORPuxServices::HighlightElement(pointedObject_, /*emptyFirst=*/true);
  } else {
    pointedObject_ = parameter;
    YOREditorContext::HighlightParameter(parameter, /*emptyFirst=*/true);
  }
  LetTypeWizardFollow(pointedObject_);
  return true;
}

// The items are made at each showing, and go as the menu hides.
void YORVudEditorDlg::BuildContextualMenu(YORDlgContextualMenu& menu) {
  // The list is emptied before its items are destroyed, on showing as on hiding, so items never
  // pile up. An entry may have become null by itself.
  for (YORDialog* item : std::exchange(menuItems_, {})) {
    if (item) item->RequestDelayedDestruction();
  }
  if (!menu.IsShown()) return;
  const auto addItem = [&](const char* name, const char* titleKey, const char* headerName) {
    auto* item = menu.Add<YORDlgPushItem>(name);
    item->SetTitle(kTexts(titleKey));
    item->SetSensitive(static_cast<bool>(pointedObject_));
    On(item, [this, headerName] {
      YORCommandHeader* header = YORCommandHeader::GetHeaderFromList(headerName);
      // Tested again at the click, because the caret may have moved since the item was made
      // sensitive.
      if (pointedObject_ && header) header->StartCommand();
    });
    menuItems_.emplace_back(item);
  };
  addItem("Reframe", "Reframe", "ReframeOnHSO");
  addItem("Center", "CenterGraph", "CenterGraph");
}
