/*
 * Steps a number up or down with two buttons, and offers menus to change the step or return to a
 * previous value. Refresh is the common end of these actions: it renews the text and decides which
 * buttons can be pressed. The step and the range come from the parameter's options, whereas a
 * button writes to the parameter that YORParameterToWrite names. The owning frame supplies the
 * display unit and formats numbers, and it shows the value itself unless the spinner holds a
 * reference.
 */
#include "Quillbook/parameter-frames/YORRymSpinner.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "Quillbook/host/knowledge/Errors.h"
#include "Quillbook/host/knowledge/UnitFrame.h"
#include "Quillbook/parameter-frames/YORRymParamFrame.h"

namespace {

using Direction = YORDlgSpinner::Direction;

constexpr YORMsgCatalog kTexts("YORRymSpinner");

// A step that comes this close to zero leaves no residue.
constexpr double kZeroTolerance = 1e-8;

double SignOf(Direction direction) { return direction == Direction::Up ? 1 : -1; }

double ModelValueOf(const YORIParmAsStored_var& parameter) { return parameter->ValueAsStored(); }

}  // namespace

YORRymSpinner::YORRymSpinner(YORDialog* father, const YORString& name, const YORIRymParm_var& parameter,
                             const YORIParmPublisher_var& publisher, YORRymParamFrame& frame)
    : YORDlgSpinner(father, name, YORDlgSpnEntry | YORDlgSpnReal),
      YORRymValueControl(parameter),
      frame_(frame),
      publisher_(publisher) {
  SetHelp(SelfHelp(kTexts));
  SetDefaultStep();
  On(this, GetSpinnerBtnUpNotification(), &YORRymSpinner::OnButtonUp);
  On(this, GetSpinnerBtnDownNotification(), &YORRymSpinner::OnButtonDown);
  Refresh();
}

// What counts is the parameter that a button would write, which differs from parameter_ under
// equivalent dimensions.
bool YORRymSpinner::IsParameterReadOnly() const { return YORParameterToWrite(parameter_)->IsReadOnly(); }

void YORRymSpinner::Refresh() {
  if (isReference_) {
    // A reference shows a name relative to the publisher instead of a value.
    SetText(parameter_->RelativeName(publisher_));
  } else {
    frame_.UpdateParameterValue();
  }
  const bool readOnly = IsParameterReadOnly();
  const YORValueOptions* options = parameter_->Options();
  // The options pointer is tested here, before CanStep receives it dereferenced below.
  const bool steps = !isReference_ && !readOnly && options && options->Step() != 0;
  for (const Direction direction : {Direction::Up, Direction::Down}) {
    SetButtonSensitive(direction, steps && CanStep(*options, direction));
  }
  if (readOnly) SetSensitive(false);
}

// Only the limit ahead counts: a value already below the minimum can still be stepped up.
bool YORRymSpinner::CanStep(const YORValueOptions& options, Direction direction) const {
  const double next = ModelValueOf(parameter_) + SignOf(direction) * options.Step();
  const YORIRymMagnitude_var magnitude = Magnitude();
  const double threshold = magnitude ? magnitude->ZeroThreshold() : kZeroTolerance;
  const YORLimitCode ahead = direction == Direction::Up ? YORLimitCode::OverMaximum : YORLimitCode::UnderMinimum;
  // Stepping down to a minimum of 0 may give a tiny negative number through rounding. It is taken
  // as 0, so the button stays available.
  return options.CheckRange(std::abs(next) < threshold ? 0 : next) != ahead;
}

double YORRymSpinner::Stepped(const YORIRymParm_var& target, Direction direction) const {
  const double sign = SignOf(direction);
  // The step is that of parameter_, even when the value it is added to belongs to another target.
  const double step = parameter_->Options()->Step();
  const double current = ModelValueOf(target);
  double next = current + sign * step;
  // Integers leave no rounding residue, so they skip the zero tests.
  if (IsOfKind(YORParmDictionary::IntegerType())) return next;
  // This asks whether the step cancels the value: 5 stepped down by 5, or -5 stepped up by 5,
  // gives exactly 0 instead of a residue.
  if (!Magnitude()) return YORRymValueServices::RelativeCompare(-sign * current, step, kZeroTolerance) ? 0 : next;

  if (const YORRymUnitInfo unit(frame_.DisplayUnit()); unit.b != 0) next += sign * unit.a / unit.b;
  return YORRymValueServices::RelativeCompare(next, 0, kZeroTolerance) ? 0 : next;
}

void YORRymSpinner::OnButton(Direction direction, YORNotification* notification) {
  if (!parameter_->Options()) return;
  {
    const YORErrorScope errors;
    const YORIRymParm_var target = YORParameterToWrite(parameter_);
    if (WriteNumber(target, Stepped(target, direction))) YORRymParamFrame::DispatchModifyEvent(target);
    Journal(target);
    // Done before the father is notified, so that it finds the text and buttons up to date, also
    // after a refused write.
    Refresh();
  }
  SendToFather(notification);
}

// Adds nothing without options, so the handlers of these menu items can use Options() untested.
void YORRymSpinner::AddStepMenu(YORDlgMenu& menu) {
  const YORValueOptions* options = parameter_->Options();
  if (!options) return;

  YORDlgMenu& stepMenu = menuItems_.AddSubMenu(menu, kTexts("YORRymSpinner.ChangeStepMenu_.Title"));
  YORRawColldouble steps = options->Steps();
  // Sorted on a copy, largest first; the options keep their own order.
  std::ranges::sort(steps, std::greater());
  for (const double step : steps) {
    // The step is captured by value because the handler runs after this loop has ended.
    menuItems_.Add(stepMenu, frame_.ShowModelNumber(step), [this, step] { OnStepChosen(step); });
  }
  menuItems_.Add(stepMenu, kTexts("YORRymSpinner.NewOneMenu_.Title"), [this] { OnNewStep(); });

  const YORRawColldouble& values = options->PreviousValues();
  // A step can still be chosen for a reference or a read-only parameter, but a previous value
  // would have to be written.
  if (values.IsEmpty() || isReference_ || IsParameterReadOnly()) return;
  YORDlgMenu& valueMenu = menuItems_.AddSubMenu(menu, kTexts("YORRymSpinner.PrevValuesMenu_.Title"));
  // Runs backwards, so the value stored last comes first in the menu.
  for (int position = values.Size(); position >= 1; --position) {
    const double value = values[position];
    menuItems_.Add(valueMenu, frame_.ShowModelNumber(value), [this, value] { OnPreviousValue(value); });
  }
}

void YORRymSpinner::OnStepChosen(double step) {
  parameter_->Options()->SetStep(step);
  // A new step changes which buttons fit the range: at 8 with a maximum of 10, a step of 5
  // disables Up and a step of 1 enables it.
  Refresh();
}

void YORRymSpinner::OnPreviousValue(double value) {
  const YORErrorScope errors;
  WriteNumber(parameter_, value);
  Journal(parameter_);
  YORRymParamFrame::DispatchModifyEvent(parameter_);
  Refresh();
}

void YORRymSpinner::OnNewStep() {
  if (!stepDialog_) CreateStepDialog();
  const double step = YORVudServices::ModelToMKS(parameter_->Options()->Step(), parameter_->Type());
  // The dialog is reused, so the field is filled on each opening; otherwise it would show what was
  // last typed. It takes the step in MKS.
  unitField_->Set(Magnitude(), step, frame_.DisplayUnit());
  stepDialog_->Show();
}

void YORRymSpinner::CreateStepDialog() {
  stepDialog_ = Add<YORDlgDialog>("NewStep", YORDlgWndFitContents | YORDlgWndOKCancel);
  stepDialog_->SetTitle(kTexts("YORRymSpinner.NewStep.Title"));
  unitField_ = stepDialog_->Add<YORRymUnitFrame>("unitframe");
  stepDialog_->Attach4Sides(unitField_);
  On(stepDialog_, YORDlgDialog::GetDiaOKNotification(), &YORRymSpinner::OnNewStepOK);
  On(stepDialog_, YORDlgDialog::GetDiaCANCELNotification(), &YORRymSpinner::HideStepDialog);
  // Closing the window hides it as Cancel does, because the dialog is kept for the next use.
  On(stepDialog_, YORDlgDialog::GetWindCloseNotification(), &YORRymSpinner::HideStepDialog);
}

void YORRymSpinner::OnNewStepOK() {
  HideStepDialog();
  // Reverses the conversion made in OnNewStep, since options hold the step in model units.
  OnStepChosen(YORVudServices::MKSToModel(unitField_->GetValue(), parameter_->Type()));
}
