#include "Quillbook/formula-dialog/YORPuxReorderBaseCmd.h"

#include <algorithm>

#include "Quillbook/host/frame/Boxes.h"

namespace {

constexpr int kInLine = 0;
constexpr int kComboWidth = 3;

}  // namespace

void YORPuxReorderBaseCmd::CreateDialog(const YORString& name, const YORMsgCatalog& comboTexts) {
  dialog_ = new YORFrmDialog(YORMainWindow(), name, YORDlgWndStandard);
  dialog_->SetFather(this);
  dialog_->SetTitle(Text("Title"));
  dialog_->SetButtonSensitive(YORDlgButton::OK, false);

  dialog_->Add<YORDlgLabel>({0, 0}, "_ReorderLabel")->SetTitle(Text("ReorderLabel.Title"));
  objectsField_ = AddField({0, 1}, "ReorderEditor", YORDlgEdtReadOnly | YORDlgEdtMultiline);
  combo_ = dialog_->Add<YORDlgCombo>({1, 0}, "AfterCombo", YORDlgCmbDropDown);
  combo_->SetLines({comboTexts("AfterCombo.InLine"), comboTexts("AfterCombo.AfterLine")});
  combo_->SetVisibleTextWidth(kComboWidth);
  targetField_ = AddField({1, 1}, "AfterEditor", YORDlgEdtReadOnly);
  dialog_->SetGridRowResizable(0);
  dialog_->SetGridColumnResizable(1);
  On(combo_, &YORPuxReorderBaseCmd::OnComboSelect);
}

YORDlgEditor* YORPuxReorderBaseCmd::AddField(const YORGridCell& cell, const YORString& key, YORDlgStyle style) {
  auto* field = dialog_->Add<YORDlgEditor>(cell, "_" + key, style);
  field->SetHelp(Text(key + ".Help"));
  field->SetShortHelp(Text(key + ".ShortHelp"));
  field->SetLongHelp(Text(key + ".LongHelp"));
  return field;
}

void YORPuxReorderBaseCmd::AddLocationState() {
  locationState_ = AddDialogState(Text("LocationState.Message"));
  locationAgent_ = new YORPathElementAgent("NewLocationAgent", YORDlgEngRepeatedPicks);
  locationAgent_->SetFilter([this](const YORPathElement& candidate) { return FilterNewLocation(candidate); });
  locationState_->AddDialogAgent(locationAgent_);
  auto* cancel = AddNotificationAgent(locationState_, "CancelAgent", dialog_, YORFrmDialog::GetDiaCANCELNotification());
  cancel->AcceptOnNotify(dialog_, YORFrmDialog::GetWindCloseNotification());
  auto* ok = AddNotificationAgent(locationState_, "OKAgent", dialog_, YORFrmDialog::GetDiaOKNotification());

  AddTransition(locationState_, locationState_, IsOutputSetCondition(locationAgent_),
                Action(&YORPuxReorderBaseCmd::SelectNewLocation));
  AddTransition(locationState_, kEnd, IsOutputSetCondition(cancel));
  AddTransition(locationState_, kEnd, IsOutputSetCondition(ok), Action(&YORPuxReorderBaseCmd::OnOK));
}

bool YORPuxReorderBaseCmd::MovesInside() const { return combo_->GetSelect() == kInLine; }

bool YORPuxReorderBaseCmd::SelectObjectsToMove() {
  YORListValYORUnicodeString lines;
  int width = objectsField_->GetVisibleTextWidth();
  for (const YORPathElement& path : SelectedPaths()) {
    objects_.Append(ObjectOn(path));
    lines.Append(NameOf(objects_.Last()));
    width = std::max(width, lines.Last().Length());
  }
  objectsField_->SetText(YORUnicodeString::Join(lines, "\n"));
  objectsField_->SetVisibleTextWidth(width);
  dialog_->Show();
  return true;
}

bool YORPuxReorderBaseCmd::SelectNewLocation() {
  const YORPathElement path = locationAgent_->GetValue();
  locationAgent_->InitializeAcquisition();
  SetPrompt(Text("LocationState.Message"));

  const auto isOnPath = [&](const YORBaseUnknown_var& object) { return path.Objects().Contains(object); };
  if (std::ranges::any_of(objects_, isOnPath)) {
    SetTarget(nullptr);
    YORShowWarning(kErrorTexts("ReorderUnderError.Text"), kErrorTexts("ReorderUnderError.Title"));
  } else if (const YORBaseUnknown_var object = ObjectOn(path); CanBeTarget(object)) {
    SetTarget(object);
  }
  return true;
}

void YORPuxReorderBaseCmd::OnComboSelect() {
  SetPrompt(Text("LocationState.Message"));
  if (target_ && !SurvivesCombo(target_)) SetTarget(nullptr);
}

void YORPuxReorderBaseCmd::SetTarget(const YORBaseUnknown_var& target) {
  target_ = target;
  targetField_->SetText(target ? NameOf(target) : YORUnicodeString());
  dialog_->SetButtonSensitive(YORDlgButton::OK, target != nullptr);
}

bool YORPuxReorderBaseCmd::OnOK() {
  if (target_) MoveTo(target_);
  return true;
}

YORStatusChange YORPuxReorderBaseCmd::Cancel(YORCommand*, YORNotification*) {
  YORDiscard(dialog_);
  return YORStatusChange::Completed;
}
