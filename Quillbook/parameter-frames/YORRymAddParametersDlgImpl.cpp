/*
 * Builds and shows the dialog before it selects the publisher, this object's own, and returns the
 * open dialog.
 */
#include "Quillbook/parameter-frames/YORRymAddParametersDlgImpl.h"

#include "Quillbook/parameter-frames/YORPuxAddParametersDlg.h"

YORDialog* YORRymAddParametersDlgImpl::OpenAddParametersDlg(YORCommand* father) {
  auto* dialog = new YORPuxAddParametersDlg;
  dialog->SetFather(father);
  dialog->Build();
  dialog->Show();
  dialog->OnPublisherSelection(GetImpl());
  return dialog;
}
