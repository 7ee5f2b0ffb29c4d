// A feature's panel as another module would build it: a frame for each parameter, obtained from the parameter.
#include "Quillbook/core/YORRymStandardCmd.h"
#include "Quillbook/host/component/Dictionary.h"
#include "Quillbook/host/knowledge/ParameterEditor.h"
#include "Quillbook/parameter-frames/YORRymParamFrame.h"
#include "standin/frame/Frame.h"

namespace {

// Builds two dialogs from the visible parameters of one publisher: a panel with a row for each
// parameter up to a limit, and a panel with a single input made by the first parameter. Both find
// the publisher through SelectedPublisherOrRoot in their constructors, which the commands run in
// their own, so the selection counts as it stands when the command is created. The parameter makes
// its frame, while the code here chooses the style and the place.
constexpr int kMostRows = 16;
constexpr int kMostRadioButtons = 3;

YORRymStyle ControlStyleFor(const YORIRymParm_var& parameter) {
  if (parameter->Type() == YORParmDictionary::BooleanType()) return YORRymWithCheckButton;
  const YORValueOptions* options = parameter->Options();
  // Zero adds no flag when AddRow combines the styles, so the frame gets no particular control.
  if (!options) return 0;
  // Three authorized values give radio buttons, four give no particular control, and none at all
  // lets the range decide.
  if (options->AuthorizedCount() > kMostRadioButtons) return 0;
  if (options->AuthorizedCount() > 0) return YORRymWithHorizRadioButtons;
  // A slider needs both ends; a range with only a lower bound gets a spinner.
  return options->Range().lower.Exists() && options->Range().upper.Exists() ? YORRymWithHorizSlider : YORRymWithSpinner;
}

YORIParmPublisher_var SelectedPublisherOrRoot() {
  if (YORFrmEditor* editor = YORFrmEditor::GetCurrentEditor()) {
    for (const YORPathElement& path : editor->GetCSO()->Elements()) {
      // The first selected element whose path yields a publisher wins, and those without one are
      // passed over. The root serves when there is no editor or no match.
      if (const auto publisher = path.Find<YORIParmPublisher>()) return publisher;
    }
  }
  return YORVudServices::GetLiteralsRootInUIContext();
}

class ParameterPanel : public YORFrmDialog {
  YOR_RESOURCES(ParameterPanel, YORFrmDialog)
  ParameterPanel() : YORFrmDialog(YORMainWindow(), "ParameterPanel", YORDlgWndClose | YORDlgGridLayout) {
    int row = 0;
    for (const YORIRymParm_var parameter : YORParmDictionary::VisibleParms(SelectedPublisherOrRoot(), false)) {
      // Tested before a row is added: 16 parameters fill rows 0 to 15 without a notice, and a 17th
      // puts the notice in row 16.
      if (row == kMostRows) {
        Add<YORDlgLabel>({row, 0, 1, 2}, "TooMany");
        break;
      }
      AddRow(row++, parameter);
    }
    if (row == 0) Add<YORDlgLabel>({0, 0}, "NoParameter");
    SetGridColumnResizable(1);
  }

 private:
  void AddRow(int row, const YORIRymParm_var& parameter) {
    const YORString name = parameter->Name().Utf8();
    Add<YORDlgLabel>({row, 0}, name + "Label")->SetTitle(parameter->Name());
    // The frame's own label is turned off because column 0 already holds one.
    const YORRymStyle style = YORRymNoLabel | YORRymRightAttachment | YORRymWithUnsetMenu | ControlStyleFor(parameter);
    YORIRymParamFrame_var(parameter)->CreateParamFrame(nullptr, this, style, name)->SetGridConstraints({row, 1});
  }
};

class ParameterPanelCmd : public YORRymStandardCmd {
 public:
  ParameterPanelCmd()
      : YORRymStandardCmd(new ParameterPanel, "ParameterPanel", YORDlgEngDefault, YORCommandMode::Exclusive) {}
};

// An input that may refer to a user parameter. It starts on the first parameter there is.
class ReferencePanel : public YORFrmDialog {
  YOR_RESOURCES(ReferencePanel, YORFrmDialog)
  ReferencePanel() : YORFrmDialog(YORMainWindow(), "ReferencePanel", YORDlgWndClose) {
    SetDefaultOrientation(YOROrientation::Vertical);
    const auto parameters = YORParmDictionary::VisibleParms(SelectedPublisherOrRoot(), false);
    Add<YORDlgLabel>(parameters.IsEmpty() ? "NoParameter" : "Hint");
    // Leaves before First() is asked of an empty list.
    if (parameters.IsEmpty()) return;
    YORIRymParamFrame_var(parameters.First())->CreateParamFrame(nullptr, this, YORRymNoLabel | YORRymLiteralShared);
  }
};

class ReferencePanelCmd : public YORRymStandardCmd {
 public:
  ReferencePanelCmd()
      : YORRymStandardCmd(new ReferencePanel, "ReferencePanel", YORDlgEngDefault, YORCommandMode::Exclusive) {}
};

const standin::WorkbenchEntry kEntries[] = {
    {standin::WorkbenchEntry::Group::Panels, "ParameterPanel", "ParameterPanelCmd"},
    {standin::WorkbenchEntry::Group::Panels, "ReferencePanel", "ReferencePanelCmd"},
};

}  // namespace

YOR_REGISTER_COMMAND(ParameterPanelCmd);
YOR_REGISTER_COMMAND(ReferencePanelCmd);
