#include "Quillbook/tools/YORVudDebugConfigurationFrm.h"

#include <algorithm>

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/host/frame/ApplicationFrame.h"
#include "Quillbook/host/knowledge/ParameterServices.h"
#include "Quillbook/host/knowledge/Switches.h"

namespace {

using Self = YORVudDebugConfigurationFrm;

constexpr YORMsgCatalog kTexts("YORVudDebugConfigurationFrm");

constexpr const char* kRelationsPreference = "ConfigRelations";
constexpr const char* kParametersPreference = "ConfigParameters";  // never written
constexpr const char* kErrorsPreference = "ConfigErrors";
constexpr const char* kBehaviorsPreference = "ConfigBehaviors";

constexpr int kValueColumn = 1;
constexpr int kSpareColumn = 2;
constexpr int kVisibleColumns = 2;
constexpr int kNameWidth = 30;
constexpr int kFarthestFather = 20;

// The frame's rows; the choices stand side by side in the first.
constexpr int kChoicesRow = 0;
constexpr int kExecutionRow = 1;
constexpr int kParameterListRow = 2;
constexpr int kParameterEditorRow = 3;
constexpr int kObjectsColumn = 0;
constexpr int kLevelColumn = 1;

// The objects to record, one a row.
constexpr int kRelationsRow = 0;
constexpr int kParametersRow = 1;
constexpr int kErrorsRow = 2;
constexpr int kBehaviorsRow = 3;

// The execution buttons, in a row.
constexpr int kResetColumn = 0;
constexpr int kStopColumn = 1;
constexpr int kStartColumn = 2;
constexpr int kPauseColumn = 3;

void CheckAsPreferred(YORDlgCheckButton* button, const char* preference, bool byDefault = false) {
  if (button) button->SetChecked(YORPuxServices::DialogPreferenceOr(preference, int{byDefault}) == 1, YORNotify::Yes);
}

void ApplyChoice(const YORDlgCheckButton& button, void (*setRecorded)(bool), const char* preference) {
  setRecorded(button.IsChecked());
  YORPuxServices::SetDialogPreference(preference, int{button.IsChecked()});
}

void RestartSession() {
  YORVudDebugServices::EndDebugSession();
  YORVudDebugServices::StartDebugSession();
}

}  // namespace

YORVudDebugConfigurationFrm::YORVudDebugConfigurationFrm(YORDialog* father)
    : YORDlgFrame(father, "YORVudDebugConfigurationFrm", YORBorderlessGridFrame) {}

YORVudDebugConfigurationFrm::~YORVudDebugConfigurationFrm() {
  YORVudDebugServices::EndDebugSession();
  YORVudDebugServices::ResetErrorTracesObjects();
}

// Layout

void YORVudDebugConfigurationFrm::Build() {
  SetGridRowResizable(kParameterListRow);
  SetGridColumnResizable(kLevelColumn);
  BuildChoices();
  BuildExecutionButtons();
  BuildParameterList();
  BuildParameterEditor();
  InitPreferences();
  Enter(State::Idle);
}

void YORVudDebugConfigurationFrm::BuildChoices() {
  objectsFrame_ = Add<YORDlgFrame>({kChoicesRow, kObjectsColumn}, "FrameObjectToRegister", YORDlgGridLayout);
  relations_ = objectsFrame_->Add<YORDlgCheckButton>({kRelationsRow, 0}, "CheckButtonRelation");
  parameters_ = objectsFrame_->Add<YORDlgCheckButton>({kParametersRow, 0}, "CheckButtonParameter");
  errors_ = objectsFrame_->Add<YORDlgCheckButton>({kErrorsRow, 0}, "CheckButtonErrors");
  On(relations_, &Self::OnCheckButtonRelationChkBModifyNotification);
  On(errors_, &Self::OnCheckButtonErrorsChkBModifyNotification);
  if (YORDevelopmentStage()) {
    behaviors_ = objectsFrame_->Add<YORDlgCheckButton>({kBehaviorsRow, 0}, "CheckButtonBehaviors");
    On(behaviors_, &Self::OnCheckButtonBehaviorsChkBModifyNotification);
  }

  levelFrame_ = Add<YORDlgFrame>({kChoicesRow, kLevelColumn}, "FrameLevelOfDetails", YORDlgGridLayout);
  levelButtons_.Build(*levelFrame_, {.high = "RadioButtonHigh",
                                     .medium = "RadioButtonMedium",
                                     .low = "RadioButtonLow",
                                     .preference = "ConfigLevelOfDetails"});
}

void YORVudDebugConfigurationFrm::BuildExecutionButtons() {
  auto* frame = Add<YORDlgFrame>({.row = kExecutionRow, .columnSpan = 2}, "FrameExecution", YORBorderlessGridFrame);
  reset_ = frame->Add<YORDlgPushButton>({0, kResetColumn}, "PushButtonReset");
  stop_ = frame->Add<YORDlgPushButton>({0, kStopColumn}, "PushButtonStop");
  start_ = frame->Add<YORDlgPushButton>({0, kStartColumn}, "PushButtonStart");
  pause_ = frame->Add<YORDlgPushButton>({0, kPauseColumn}, "PushButtonPause");
  On(reset_, &Self::OnPushButtonResetPushBActivateNotification);
  On(stop_, &Self::OnPushButtonStopPushBActivateNotification);
  On(start_, &Self::OnPushButtonStartPushBActivateNotification);
  On(pause_, &Self::OnPushButtonPausePushBActivateNotification);
}

void YORVudDebugConfigurationFrm::BuildParameterList() {
  parameterList_ = Add<YORDlgMultiList>({.row = kParameterListRow, .columnSpan = 2}, "MultiListParameters");
  parameterList_->SetColumnTitles({kTexts("MultiListParameters.ColumnTitle1"),
                                   kTexts("MultiListParameters.ColumnTitle2"),
                                   kTexts("MultiListParameters.ColumnTitle3")});
  parameterList_->SetVisibleColumnCount(kVisibleColumns);
  parameterList_->SetColumnHidden(kSpareColumn, true);
  parameterList_->SetColumnTextWidth(0, kNameWidth);
  On(parameterList_, &Self::OnMultiListParametersListSelectNotification);
  AddCallback(this, &YOREditorContext::current_, YORRymServices::ParameterChangedAndRelationsEvaluated(),
              &Self::RefreshValues);
}

void YORVudDebugConfigurationFrm::BuildParameterEditor() {
  auto* frame =
      Add<YORDlgFrame>({.row = kParameterEditorRow, .columnSpan = 2}, "FrameParamEditor", YORBorderlessGridFrame);
  frame->SetGridColumnResizable(0);
  parameterName_ = frame->Add<YORDlgEditor>({0, 0}, "EditorParamName", YORDlgEdtReadOnly);

  const YORIParameterEditorFactory_var factory = YORApplicationFrame::GetFrame();
  if (!factory) return;
  factory->CreateParameterEditor(frame, "ParameterEditorParamValue", /*withContextMenu=*/true, parameterEditor_);
  parameterEditor_->SetOptions(YORIParameterEditor::NoLabel | YORIParameterEditor::NoMenu);
  parameterEditor_->GetFrame()->SetGridConstraints({0, 1});
}

// What is recorded

void YORVudDebugConfigurationFrm::InitPreferences() {
  levelButtons_.ChoosePreferred();
  CheckAsPreferred(relations_, kRelationsPreference, /*byDefault=*/true);
  CheckAsPreferred(parameters_, kParametersPreference);
  CheckAsPreferred(errors_, kErrorsPreference);
  CheckAsPreferred(behaviors_, kBehaviorsPreference);
}

void YORVudDebugConfigurationFrm::OnCheckButtonRelationChkBModifyNotification() {
  ApplyChoice(*relations_, YORVudDebugServices::SetRelationsRecorded, kRelationsPreference);
}

void YORVudDebugConfigurationFrm::OnCheckButtonErrorsChkBModifyNotification() {
  ApplyChoice(*errors_, YORVudDebugServices::SetErrorsRecorded, kErrorsPreference);
}

void YORVudDebugConfigurationFrm::OnCheckButtonBehaviorsChkBModifyNotification() {
  if (behaviors_) ApplyChoice(*behaviors_, YORVudDebugServices::SetBehaviorsRecorded, kBehaviorsPreference);
}

YORVudDebugConfiguration YORVudDebugConfigurationFrm::GetMaxConfiguration() const {
  return {.relations = relations_->IsChecked(),
          .parameters = parameters_->IsChecked(),
          .errors = errors_->IsChecked(),
          .behaviors = behaviors_ && behaviors_->IsChecked(),
          .level = levelButtons_.Chosen()};
}

// The recording

void YORVudDebugConfigurationFrm::Enter(State state) {
  state_ = state;
  start_->SetSensitive(state != State::Recording);
  for (YORDialog* button : {pause_, stop_, reset_}) button->SetSensitive(state == State::Recording);
  for (YORDialog* frame : {levelFrame_, objectsFrame_}) frame->SetSensitive(state == State::Idle);
}

void YORVudDebugConfigurationFrm::OnPushButtonStartPushBActivateNotification() {
  if (state_ != State::Paused) {
    RestartSession();
    SendToDebugger(GetBeginRecordNotification());
  }
  RestoreLevelOfDetails();
  Enter(State::Recording);
}

void YORVudDebugConfigurationFrm::OnPushButtonPausePushBActivateNotification() {
  YORRymExecutionManagerInternal::SetLevelOfdetails(ExecutionStepLevel::None);
  Enter(State::Paused);
}

void YORVudDebugConfigurationFrm::OnPushButtonResetPushBActivateNotification() {
  RestoreLevelOfDetails();
  RestartSession();
  Enter(State::Recording);
}

// The session goes on, so that its traces stay readable.
void YORVudDebugConfigurationFrm::OnPushButtonStopPushBActivateNotification() {
  YORVudDebugServices::StopRecording();
  RestoreLevelOfDetails();
  Enter(State::Idle);
  if (YORVudDebugServices::AreBehaviorsRecorded()) YORVudDebugBehaviorsReportCleaner::CleanVariables();
  SendToDebugger(GetStopRecordNotification());
}

void YORVudDebugConfigurationFrm::SendToDebugger(YORNotification* notification) {
  YORCommand* father = GetFather();
  for (int climbed = 0; father && climbed < kFarthestFather; ++climbed, father = father->GetFather()) {
    if (father->GetName() == kDebuggerName) return SendNotification(father, notification);
  }
}

// The parameters

void YORVudDebugConfigurationFrm::FillListOfParm(const YORListValYORBaseUnknown_var& parameters, int shown) {
  if (shown == kClearList) {
    listedParameters_.RemoveAll();
    parameterList_->ClearLines();
    return;
  }
  for (int position = shown + 1; position <= parameters.Size(); ++position) {
    const YORIRymParm_var parameter = parameters[position];
    if (!parameter || parameter->GetUserAccessMode() == YORIRymParm::UserAccessMode::NotSeen) continue;
    listedParameters_.Append(parameter);
    parameterList_->AddLine(YORCellsOf(parameter->RelativeName(nullptr), parameter->Show()));
  }
}

void YORVudDebugConfigurationFrm::RefreshValues() {
  int line = 0;
  for (const YORIRymParm_var& parameter : listedParameters_) {
    parameterList_->SetColumnItem(kValueColumn, line++, parameter->Show());
  }
}

void YORVudDebugConfigurationFrm::OnMultiListParametersListSelectNotification() {
  const int position = std::max(parameterList_->GetSelect(), 0) + 1;
  if (!listedParameters_.HasPosition(position)) return;
  const YORIRymParm_var parameter = listedParameters_[position];
  if (parameterEditor_) parameterEditor_->SetParameter(parameter);
  parameterName_->SetText(parameter->RelativeName(nullptr));
}
