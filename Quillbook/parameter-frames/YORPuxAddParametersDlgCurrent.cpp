// The lower half of the add-parameters dialog, which edits the current parameter.
#include "Quillbook/host/features/UserInfo.h"
#include "Quillbook/host/frame/Boxes.h"
#include "Quillbook/host/knowledge/Names.h"
#include "Quillbook/parameter-frames/YORPuxAddParametersDlg.h"
#include "Quillbook/parameter-frames/YORPuxRangeFrame.h"
#include "Quillbook/parameter-frames/YORRymParamFrame.h"

namespace {

// Tells the user why a name is refused.
bool Accept(const YORPuxServices::NameCheck& check) {
  using enum YORPuxServices::NameError;
  constexpr YORMsgCatalog kTexts("YORModifyParamFrame");
  if (check.error != None) {
    // Any error other than a taken name gets the backslash text. The return value comes from the
    // check's own flag, not from whether a message was shown.
    const char* key = check.error == Taken ? "YORModifyParamFrame.Warning.Text" : "YORModifyParamFrame.BackSlash.Text";
    YORShowError(kTexts(key), kTexts("YORModifyParamFrame.Warning.Title"));
  }
  return check.accepted;
}

}  // namespace

void YORPuxAddParametersDlg::SetCurrentParameter(const YORIRymParm_var& parameter) {
  // The former parameter is unsubscribed before it is replaced. Otherwise its events would go on
  // calling OnParameterEvent for a parameter that is no longer current.
  RemoveSubscriberCallbacks(this, currentParm_.get());
  currentParm_ = parameter;
  for (const char* event : {YORIParmEvents::ValueChangeEvent(), YORIParmEvents::VisualizationChangeEvent()}) {
    AddCallback(this, currentParm_.get(), event, &YORPuxAddParametersDlg::OnParameterEvent);
  }
  // From here on the editor follows the parameter by itself.
  if (valueEditor_->CurrentParm() != currentParm_) valueEditor_->ChangeParameter(currentParm_);
  UpdateFields();
}

// Run for a newly chosen parameter and again after each of its events, so it must cope with the
// placeholder. That one is read-only, which leaves the remove button, the local name and the
// hidden box insensitive.
void YORPuxAddParametersDlg::UpdateFields() {
  const bool isUsers = currentParm_->GetUserAccessMode() == YORIRymParm::UserAccessMode::User;
  parameterFrame_->SetSensitive(currentParm_ != placeholder_);
  removeButton_->SetSensitive(isUsers);
  localNameEditor_->SetSensitive(isUsers);
  hiddenBox_->SetSensitive(isUsers);
  rangeFrame_->SetSensitive(currentParm_->Type()->IsKindOf(YORParmDictionary::RealType()));

  UpdateNames();
  const YORIAllowUserInfo_var info = currentParm_;
  // A parameter that does not offer user information shows an empty comment.
  commentEditor_->SetText(info ? info->GetComment() : YORUnicodeString());
  constantBox_->SetChecked(currentParm_->IsLocked());
  hiddenBox_->SetChecked(currentParm_->IsHidden());
  // Called even if the parameter is the same, because the range frame then reads its bounds again.
  rangeFrame_->ChangeParameter(currentParm_);
}

void YORPuxAddParametersDlg::UpdateNames() {
  localNameEditor_->SetText(YORVudServices::SuppressBackQuote(currentParm_->LocalName()));
  completeNameEditor_->SetText(YORVudServices::SuppressBackQuote(currentParm_->RelativeName(root_)));
  resetButton_->SetSensitive(currentParm_->IsRenamed());
}

// An unchanged name is not written, which avoids a needless event and redraw. The final
// UpdateNames runs in either case and puts the valid name back over a refused one.
void YORPuxAddParametersDlg::OnLocalNameChanged() {
  const YORUnicodeString name = localNameEditor_->GetText();
  if (Accept(YORPuxServices::CanIChangeLocalNameOfParm(name, currentParm_)) && name != currentParm_->LocalName()) {
    currentParm_->SetLocalName(name);
    NoteRenaming();
  }
  UpdateNames();
}

// Works like the local name, but the name is checked relative to root_, the same publisher that
// UpdateNames uses to show it.
void YORPuxAddParametersDlg::OnCompleteNameChanged() {
  const YORUnicodeString name = completeNameEditor_->GetText();
  if (Accept(YORPuxServices::CanIChangeNameOfParm(name, currentParm_, root_)) && name != currentParm_->Name()) {
    currentParm_->Rename(name);
    NoteRenaming();
  }
  UpdateNames();
}

void YORPuxAddParametersDlg::OnResetName() {
  const OrvelParameter_var automation = currentParm_;
  // There is nothing to reset for a parameter that was not renamed or has no automation interface.
  if (!automation || !currentParm_->IsRenamed()) return;
  automation->SetName({});
  NoteDestinationChanged();
}

// The list follows through the parameter's event.
void YORPuxAddParametersDlg::NoteRenaming() {
  // The parameter is redrawn in addition to its publisher, which NoteDestinationChanged also
  // remembers for a later cancel.
  YORRedraw(currentParm_);
  NoteDestinationChanged();
}

void YORPuxAddParametersDlg::OnCommentChanged() {
  // The comment is written through the automation interface but read back through the user
  // information in UpdateFields.
  if (const OrvelParameter_var automation = currentParm_) automation->SetComment(commentEditor_->GetText());
}

void YORPuxAddParametersDlg::OnConstantChanged() { currentParm_->SetLocked(constantBox_->IsChecked()); }

void YORPuxAddParametersDlg::OnHiddenChanged() {
  if (const OrvelParameter_var automation = currentParm_) automation->SetHidden(hiddenBox_->IsChecked());
}
