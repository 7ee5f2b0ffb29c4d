/*
 * Ties a check box to a Boolean parameter: a click valuates the parameter, announces and journals
 * the change, then refreshes the box from what the parameter now holds.
 */
#include "Quillbook/parameter-frames/YORRymCheckButton.h"

#include "Quillbook/host/knowledge/Errors.h"
#include "Quillbook/parameter-frames/YORRymParamFrame.h"

YORRymCheckButton::YORRymCheckButton(YORDialog* father, const YORString& name, const YORIRymParm_var& parameter,
                                     bool noJournaling)
    : YORDlgCheckButton(father, name), YORRymValueControl(parameter, noJournaling) {
  SetHelp(SelfHelp(YORMsgCatalog(ClassName())));
  On(this, &YORRymCheckButton::OnStateChange);
  Refresh();
}

void YORRymCheckButton::Refresh() {
  if (!isReference_) SetChecked(parameter_->Value().AsBoolean());
}

void YORRymCheckButton::OnStateChange() {
  {
    const YORErrorScope errors;
    parameter_->Valuate(IsChecked());
    YORRymParamFrame::DispatchModifyEvent(parameter_);
    Journal(parameter_);
    Refresh();
  }
  // The father is told last, outside the error scope, when the write is over.
  SendToFather(GetChkBModifyNotification());
}
