/*
 * Edits a tolerance directly on the parameter through an inner frame, and keeps the values found
 * at opening as the way back. Cancel and closing the window restore them, while OK applies both
 * fields once more.
 */
#include "Quillbook/parameter-frames/YORRymToleranceDialog.h"

#include "Quillbook/parameter-frames/YORRymToleranceFrame.h"

namespace {
constexpr YORMsgCatalog kTexts("YORRymToleranceDialog");
}

YORRymToleranceDialog::YORRymToleranceDialog(const YORIRymParm_var& parameter)
    : YORFrmDialog(YORMainWindow(), "Tolerance", _sStyle),
      tolerance_(parameter),
      frame_(new YORRymToleranceFrame(this, parameter, YORDlgFraBare, "toleranceframe")) {
  // The frame already exists, but it fills its fields before it listens to them, so these are
  // still the original values.
  if (tolerance_ && tolerance_->HasTolerance())
    saved_ = {tolerance_->MinimumTolerance(), tolerance_->MaximumTolerance()};

  SetTitle(kTexts("YORRymToleranceDialog.Title"));
  SetLongHelp(kTexts("YORRymToleranceDialog.LongHelp"));
  SetHelp(kTexts("YORRymToleranceDialog.Help"));
  SetShortHelp(kTexts("YORRymToleranceDialog.ShortHelp"));

  On(this, GetDiaOKNotification(), &YORRymToleranceDialog::OnOk);
  On(this, GetDiaCANCELNotification(), &YORRymToleranceDialog::OnCancel);
  On(this, GetWindCloseNotification(), &YORRymToleranceDialog::OnCancel);
  Show();
}

void YORRymToleranceDialog::OnOk() {
  frame_->Apply();
  RequestDelayedDestruction();
}

void YORRymToleranceDialog::OnCancel() {
  if (saved_) {
    tolerance_->SetMinimumTolerance(saved_->minimum);
    tolerance_->SetMaximumTolerance(saved_->maximum);
  } else if (tolerance_) {
    // There was no tolerance at opening, so one written meanwhile is removed rather than reset to
    // numbers.
    tolerance_->RemoveTolerance();
  }
  RequestDelayedDestruction();
}
