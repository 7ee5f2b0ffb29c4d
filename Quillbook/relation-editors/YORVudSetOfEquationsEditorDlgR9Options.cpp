// The page of the solver's options.
#include <algorithm>

#include "Quillbook/host/commands/Application.h"
#include "Quillbook/host/knowledge/Switches.h"
#include "Quillbook/relation-editors/YORVudSetOfEquationsEditorDlgR9.h"

namespace {

constexpr double kDefaultPrecision = 0.0001;
// OnPrecisionChange clamps a typed precision between this bound and kCoarsestPrecision, both
// included.
constexpr double kFinestPrecision = 1e-10;
constexpr double kCoarsestPrecision = 1;
constexpr int kPrecisionWidth = 7;

constexpr double kLongestStopTime = 100000;
// The spinner's range is cut into this many steps, so one step is 100000 / 10000 = 10.
constexpr double kStopTimeStepCount = 10000;

// Nothing is placed in kSpareRow. It is the page's resizable row, so extra height goes there and
// not into the frames above it.
enum PageRow { kSolverRow, kStopRow, kSpareRow, kDefaultButtonRow = 4 };
enum FrameColumn { kSpacerColumn, kLabelColumn, kValueColumn };
enum FrameRow { kValueRow, kFirstCheckRow, kSecondCheckRow };
constexpr int kDefaultButtonColumn = 1;

// The check box starts in column 1 and spans two columns, so its text runs under both the label
// and the value of the first row.
YORGridCell CheckCell(int row) { return {.row = row, .column = kLabelColumn, .columnSpan = 2}; }

}  // namespace

// Creates the widgets that ShowOptions and SetAllAttributes use without a null test, so it must
// run before either of them.
void YORVudSetOfEquationsEditorDlgR9::BuildOptions() {
  BuildSolverOptions(AddOptionsFrame(kSolverRow, "SolverOptionsFrame", "Empty1"));
  BuildStopOptions(AddOptionsFrame(kStopRow, "StopOptionsFrame", "Empty2"));

  defaultButton_ = optionsPage_->Add<YORDlgPushButton>(
      {.row = kDefaultButtonRow, .column = kDefaultButtonColumn, .attachment = YORGridRight}, "SetDefault");
  SetItemTitle(defaultButton_, "SetDefault", "SetDefault");
  optionsPage_->SetGridRowResizable(kSpareRow);
  optionsPage_->SetGridColumnResizable(kDefaultButtonColumn);
}

// The name serves both as the widget's name and as its title key. The spacer names differ from
// frame to frame, but both spacers take their title from the key "Empty1".
YORDlgFrame& YORVudSetOfEquationsEditorDlgR9::AddOptionsFrame(int row, const YORString& name,
                                                              const YORString& spacerName) {
  auto* frame = optionsPage_->Add<YORDlgFrame>({.row = row}, name, YORDlgGridLayout);
  SetItemTitle(frame, name, {});
  SetItemTitle(frame->Add<YORDlgLabel>({0, kSpacerColumn}, spacerName), "Empty1", {});
  frame->SetGridColumnResizable(kLabelColumn);
  frame->SetGridColumnResizable(kValueColumn);
  return *frame;
}

void YORVudSetOfEquationsEditorDlgR9::BuildSolverOptions(YORDlgFrame& frame) {
  SetItemTitle(frame.Add<YORDlgLabel>({kValueRow, kLabelColumn}, "EpsBaseText"), "EpsBaseText", "EpsBaseValue");
  precisionField_ = frame.Add<YORDlgEditor>({kValueRow, kValueColumn}, "EpsBaseValue", YORDlgEdtReal);
  precisionField_->SetVisibleTextWidth(kPrecisionWidth);
  SetItemTitle(precisionField_, {}, "EpsBaseValue");

  gaussCheck_ = frame.Add<YORDlgCheckButton>(CheckCell(kFirstCheckRow), "GaussValue");
  SetItemTitle(gaussCheck_, "GaussText", "GaussValue");
}

void YORVudSetOfEquationsEditorDlgR9::BuildStopOptions(YORDlgFrame& frame) {
  SetItemTitle(frame.Add<YORDlgLabel>({kValueRow, kLabelColumn}, "TimeText"), "TimeText", "TimeValue");
  timeSpinner_ = frame.Add<YORDlgSpinner>({kValueRow, kValueColumn}, "TimeValue", YORDlgSpnEntry);
  timeSpinner_->SetRange({.maximum = kLongestStopTime, .step = kLongestStopTime / kStopTimeStepCount});
  SetItemTitle(timeSpinner_, {}, "TimeValue");

  stopCheck_ = frame.Add<YORDlgCheckButton>(CheckCell(kFirstCheckRow), "StopValue");
  SetItemTitle(stopCheck_, "StopText", {});
  // Below this level the errors check box is not created, which is why ShowOptions and
  // SetAllAttributes test errorsCheck_ before they use it.
  if (!YORRymVersion13()) return;
  errorsCheck_ = frame.Add<YORDlgCheckButton>(CheckCell(kSecondCheckRow), "ErrorsValue");
  SetItemTitle(errorsCheck_, "ErrorsText", "ErrorsValue");
}

// An empty key skips its part. For the Gauss check box, the title comes from
// "TabOptions.GaussText.Title" and the help from "TabOptions.GaussValue".
void YORVudSetOfEquationsEditorDlgR9::SetItemTitle(YORDialog* widget, const YORString& titleKey,
                                                   const YORString& helpKey) {
  const YORString prefix = "TabOptions.";
  if (!titleKey.empty()) widget->SetTitle(kTexts(prefix + titleKey + ".Title"));
  if (!helpKey.empty()) SetHelps(*widget, prefix + helpKey);
}

// Get1Attribute puts a value into a widget, and Set1Attribute reads one back. This method changes
// the page alone, never the set.
void YORVudSetOfEquationsEditorDlgR9::ShowOptions(const Options& options) {
  Get1Attribute(*precisionField_, options.precision);
  Get1Attribute(*gaussCheck_, options.gauss);
  Get1Attribute(*stopCheck_, options.stop);
  Get1Attribute(*timeSpinner_, options.stopTime);
  if (errorsCheck_) Get1Attribute(*errorsCheck_, options.errors);
}

void YORVudSetOfEquationsEditorDlgR9::GetAllAttributes() {
  // The values are matched to the members of Options by position, so their order must follow the
  // declaration: precision, gauss, stop, stopTime, errors.
  savedOptions_ = {set_->GetPrecision(), set_->GaussMode(), set_->StopMode(), set_->GetStopTime(), set_->ErrorsMode()};
  ShowOptions(savedOptions_);
  YORInteractiveApplication::MainApplication()->UpdateDisplay();
}

// Writes the page into the set. When the precision text is no number, the set's present precision
// is put back in the field first, so the field and the set agree afterwards.
void YORVudSetOfEquationsEditorDlgR9::SetAllAttributes() {
  // A text that is no number would read as 0, which no solve can reach.
  if (!precisionField_->GetText().ToReal()) Get1Attribute(*precisionField_, set_->GetPrecision());
  set_->SetPrecision(Set1Attribute(*precisionField_));
  set_->SetGaussMode(Set1Attribute(*gaussCheck_));
  set_->SetStopMode(Set1Attribute(*stopCheck_));
  set_->SetStopTime(Set1Attribute(*timeSpinner_));
  if (errorsCheck_) set_->SetErrorsMode(Set1Attribute(*errorsCheck_));
}

// The saved values go through the widgets and from there into the set. GetAllAttributes must have
// filled savedOptions_ before this.
void YORVudSetOfEquationsEditorDlgR9::RestoreOldAttributes() {
  ShowOptions(savedOptions_);
  SetAllAttributes();
}

// Fills the page only. The set gets these values when SetAllAttributes next runs, as it does on
// Apply and OK.
void YORVudSetOfEquationsEditorDlgR9::SetDefaultValues() {
  ShowOptions({.precision = kDefaultPrecision, .gauss = false, .stop = true, .stopTime = 0, .errors = false});
}

void YORVudSetOfEquationsEditorDlgR9::OnRestoreDefaultValues() {
  SetDefaultValues();
  YORInteractiveApplication::MainApplication()->UpdateDisplay();
}

void YORVudSetOfEquationsEditorDlgR9::OnPrecisionChange() {
  const std::optional<double> typed = precisionField_->GetText().ToReal();
  // Text that is no number stays as typed, and SetAllAttributes deals with it later.
  if (!typed) return;
  const double allowed = std::clamp(*typed, kFinestPrecision, kCoarsestPrecision);
  // 5 becomes 1 and 1e-12 becomes 1e-10, while 0.001 is left alone. Writing only a changed value
  // keeps the user's own spelling of a number that is in range.
  if (allowed != *typed) precisionField_->SetRealValue(allowed);
}
