#include "Quillbook/tools/YORPuxRunVBScriptCmd.h"

#include "Quillbook/host/frame/Boxes.h"
#include "Quillbook/host/frame/Editor.h"
#include "Quillbook/tools/YORPuxSelectScriptInputs.h"

namespace {

constexpr YORMsgCatalog kScriptTexts("YORTibScriptCatalogExt");

YORIVudVBScript_var SelectedScript() {
  YORFrmEditor* editor = YORFrmEditor::GetCurrentEditor();
  if (!editor || editor->GetCSO()->Elements().IsEmpty()) return nullptr;
  return editor->GetCSO()->Elements().First().Find<YORIVudVBScript>();
}

void RunWithoutInputs(const YORIVudVBScript_var& script) {
  script->Run(YORIVudVBScript::RunMode::Run);
  const YORIAlias_var alias = script;
  if (const YORScriptError_var error = script->GetLastError()) error->SetScriptName(alias ? alias->GetAlias() : "");
}

}  // namespace

YORPuxRunVBScriptCmd::YORPuxRunVBScriptCmd()
    : YORPuxScriptSelectInputsCmd(nullptr, "YORPuxTRunVBScriptCmd", YORDlgEngDefault, YORCommandMode::Shared) {
  if (const YORIVudVBScript_var script = SelectedScript()) Launch(script);
  if (!dialog_) RequestDelayedDestruction();
}

void YORPuxRunVBScriptCmd::Launch(const YORIVudVBScript_var& script) {
  YORListValYORUnicodeString names;
  if (!ExtractArguments(script->GetArguments(), names)) {
    return YORShowError(kScriptTexts("ErrorArgs"), {});
  }
  names.IsEmpty() ? RunWithoutInputs(script) : AskForInputs(script, names);
}

void YORPuxRunVBScriptCmd::AskForInputs(const YORIVudVBScript_var& script, const YORListValYORUnicodeString& names) {
  auto* panel = new YORPuxSelectScriptInputs;
  panel->Build();
  panel->SetScript(script);
  panel->SetInputs(names);
  panel->SetFather(this);
  panel->Show();
  SetDialog(panel);
}
