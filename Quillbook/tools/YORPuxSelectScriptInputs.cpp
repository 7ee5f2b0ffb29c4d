/*
 * Lists the arguments of a script and gathers one input for each, typed in the field or picked by
 * the user. The selected line is the current one: an input is stored for it, shown beside its
 * name, and the selection moves on to the next line. Build must come before SetInputs, which fills
 * the list. Values and features are kept in two lists of equal length whose positions count from
 * 1, while lines count from 0. OK goes to the father once no input is lacking, after running the
 * script if one was set.
 */
#include "Quillbook/tools/YORPuxSelectScriptInputs.h"

#include "Quillbook/core/YORFrameStyles.h"

#include <optional>

#include "Quillbook/host/frame/Boxes.h"
#include "Quillbook/host/knowledge/Errors.h"

namespace {

constexpr YORMsgCatalog kTexts("YORPuxSelectScriptInputs");
constexpr DRECT kFirstPlace{1, 1, 200, 400};
constexpr int kNameColumn = 0;
constexpr int kValueColumn = 1;
constexpr int kColumnWidth = 11;

enum GridRow { kLabelRow, kInputsRow, kValueRow };
constexpr int kValueFieldColumn = 1;

void RunReportingErrors(const YORIVudVBScript_var& script) {
  // Held in an optional so that the scope, opened inside the condition, still lasts through Run.
  // With the environment variable set, none is opened.
  std::optional<YORErrorScope> errors;
  if (!YORGetEnv("NO_VB_ERROR_SHOWN")) errors.emplace();
  script->Run(YORIVudVBScript::RunMode::Run);
}

}  // namespace

YORPuxSelectScriptInputs::YORPuxSelectScriptInputs()
    : YORFrmDialog(YORMainWindow(), "YORPuxSelectScriptInputs", YORDlgWndStandard) {}

void YORPuxSelectScriptInputs::Build() {
  SetRectDimensions(kFirstPlace);
  SetGridColumnResizable(0);
  SetGridRowResizable(kInputsRow);
  Add<YORDlgLabel>({kLabelRow, 0}, "ScriptInputsLabel");

  inputsList_ = Add<YORDlgMultiList>({kInputsRow, 0}, "InputsList");
  inputsList_->SetColumnTitles({kTexts("Arguments"), kTexts("Value")});
  for (const int column : {kNameColumn, kValueColumn}) inputsList_->SetColumnTextWidth(column, kColumnWidth);
  inputsList_->SetVisibleColumnCount(1);

  auto* valueFrame = Add<YORDlgFrame>({kValueRow, 0}, "ValueFrame", YORBorderlessGridFrame);
  valueFrame->SetGridColumnResizable(kValueFieldColumn);
  valueFrame->Add<YORDlgLabel>({0, 0}, "InputValueLabel");
  valueEditor_ = valueFrame->Add<YORDlgEditor>({0, kValueFieldColumn}, "ValueEditor", YORDlgEdtEntry);

  On(inputsList_, &YORPuxSelectScriptInputs::OnInputsSelection);
  On(valueEditor_, &YORPuxSelectScriptInputs::OnValueEditorChanged);
  On(this, GetDiaOKNotification(), &YORPuxSelectScriptInputs::OnOK);
  SetDefaultButton(kNoDefaultButton);
}

void YORPuxSelectScriptInputs::SetInputs(const YORListValYORUnicodeString& names) {
  inputCount_ = names.Size();
  // The empty slots must exist before FillList, which selects the first line and so leads to a
  // read of values_[1]. They are appended to what the lists hold, so this expects them empty.
  for (int input = 0; input < inputCount_; ++input) {
    features_.Append(nullptr);
    values_.Append({});
  }
  FillList(names);
}

void YORPuxSelectScriptInputs::FillList(const YORListValYORUnicodeString& names) {
  for (const YORUnicodeString& name : names) inputsList_->AddLine({name, {}});
  inputsList_->SetSelect(0, YORNotify::Yes);
}

void YORPuxSelectScriptInputs::OnInputsSelection() {
  const int line = inputsList_->GetSelect();
  // Keeps currentLine_ within the slots, so that line + 1 is a valid position. With no arguments
  // it stays YORNoLine, and typing and picking then do nothing.
  if (line == YORNoLine || line >= inputCount_) return;
  currentLine_ = line;
  // A picked feature leaves its value empty, so the field is blank for it although the list shows
  // its alias.
  valueEditor_->SetText(values_[line + 1]);
}

void YORPuxSelectScriptInputs::OnValueEditorChanged() {
  if (currentLine_ == YORNoLine) return;
  const YORUnicodeString value = valueEditor_->GetText().Trimmed();
  // Typing takes the place of a feature picked earlier. Blanks alone are trimmed to an empty
  // value, which counts as lacking.
  SetCurrentInput(value, nullptr, value);
  if (SelectNextInput()) valueEditor_->SetFocus();
}

void YORPuxSelectScriptInputs::OnBaseSelection(const YORBaseDispatch_var& picked) {
  const YORIAlias_var alias = picked;
  // A pick without an alias is ignored, as there would be nothing to show for it in the list.
  if (currentLine_ == YORNoLine || !alias) return;
  SetCurrentInput({}, picked, alias->GetAlias());
  SelectNextInput();
}

void YORPuxSelectScriptInputs::SetCurrentInput(const YORUnicodeString& value, const YORBaseUnknown_var& feature,
                                               const YORUnicodeString& shown) {
  values_[currentLine_ + 1] = value;
  features_[currentLine_ + 1] = feature;
  inputsList_->SetColumnItem(kValueColumn, currentLine_, shown);
}

// False on the last line, which stays the current one.
bool YORPuxSelectScriptInputs::SelectNextInput() {
  if (currentLine_ + 1 >= inputCount_) return false;
  inputsList_->SetSelect(currentLine_ + 1, YORNotify::Yes);
  return true;
}

void YORPuxSelectScriptInputs::OnOK() {
  if (IsAnInputLacking()) return YORShowWarning(kTexts("InputsLacking"), kTexts("InputsLackingHd"));
  // Without a script set here, the father reads the inputs and does the running.
  if (script_) RunScript();
  SendToFather(GetDiaOKNotification());
}

bool YORPuxSelectScriptInputs::IsAnInputLacking() const {
  for (int input = 1; input <= inputCount_; ++input) {
    if (values_[input].IsEmpty() && !features_[input]) return true;
  }
  return false;
}

void YORPuxSelectScriptInputs::RunScript() {
  FillArguments(script_, inputCount_, values_, features_);
  RunReportingErrors(script_);
  const YORScriptError_var error = script_->GetLastError();
  const YORISpecObject_var feature = script_;
  // The name can be given only if the script is also a spec object.
  if (error && feature) error->SetScriptName(feature->GetName());
}
