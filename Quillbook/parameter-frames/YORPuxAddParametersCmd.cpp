/*
 * Builds and shows the add-parameters dialog as soon as the command is constructed, and on cancel
 * redraws what the dialog touched before the base class takes over.
 */
#include "Quillbook/parameter-frames/YORPuxAddParametersCmd.h"

#include "Quillbook/parameter-frames/YORPuxAddParametersDlg.h"

YORPuxAddParametersCmd::YORPuxAddParametersCmd()
    : YORRymSelectionCmd(nullptr, "YORPuxAddParametersCmd", YORDlgEngDefault, YORCommandMode::Shared,
                         /*emptyHighlight=*/false) {
  // Adoption comes first, because the next two lines reach the dialog through dialog_.
  AdoptDialog(new YORPuxAddParametersDlg);
  dialog_->Build();
  dialog_->Show();
  SetLightConstraintsMode(YORConstraintLighting::Mode::DirectChildren);
}

YORStatusChange YORPuxAddParametersCmd::Cancel(YORCommand* from, YORNotification* notification) {
  if (auto* dialog = static_cast<YORPuxAddParametersDlg*>(dialog_.get())) dialog->RedrawTouched();
  return YORRymSelectionCmd::Cancel(from, notification);
}
