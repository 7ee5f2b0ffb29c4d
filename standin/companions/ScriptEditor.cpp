// The command with which another module would open the script editor, on a new script or on an existing one.
#include "Quillbook/core/YORRymStandardCmd.h"
#include "Quillbook/host/component/Dictionary.h"
#include "Quillbook/tools/YORPuxScriptDlg.h"
#include "standin/frame/Frame.h"

namespace {

class ScriptEditorCmd : public YORRymStandardCmd {
  YOR_RESOURCES(ScriptEditorCmd, YORRymStandardCmd)
  explicit ScriptEditorCmd(YORIVudVBScript_var script = {})
      : YORRymStandardCmd(nullptr, "ScriptEditor", YORDlgEngDefault, YORCommandMode::Exclusive),
        script_(std::move(script)) {}

  // The script is made only now, when the commands that this one ends have taken back what they would.
  void BuildGraph() override {
    if (!YORFrmEditor::GetCurrentEditor()) return;
    editor_ = new YORPuxScriptDlg;
    SetDialog(editor_);
    editor_->SetFather(this);
    editor_->Build();
    editor_->SetEditedScript(script_);
    editor_->Show();
    YORRymStandardCmd::BuildGraph();

    picks_ = new YORPathElementAgent("Picks", YORDlgEngRepeatedPicks);
    picks_->AddElementTypes<YORBaseDispatch>();
    state_->AddDialogAgent(picks_);
    AddTransition(state_, state_, IsLastModifiedAgentCondition(picks_), Action(&ScriptEditorCmd::ForwardPick));
  }

 private:
  bool ForwardPick() {
    editor_->OnBaseSelection(picks_->GetElementValue());
    return true;
  }

  YORIVudVBScript_var script_;
  YORWeak<YORPuxScriptDlg> editor_;
  YORPathElementAgent* picks_ = nullptr;
};

class ScriptEdit : public YORExtIEdit {
 public:
  YORCommand* Activate(const YORPathElement& path) override {
    return new ScriptEditorCmd(path.Find<YORIVudVBScript>());
  }
};

const standin::WorkbenchEntry kEntry(standin::WorkbenchEntry::Group::Tools, "ScriptEditor", "ScriptEditorCmd");

}  // namespace

YOR_REGISTER_COMMAND(ScriptEditorCmd);

YOR_REGISTER_CLASS(ScriptEdit, DataExtension, YORExtIEdit, "vudVBScript");
YOR_REGISTER_TIE(ScriptEdit, YORIEdit);
