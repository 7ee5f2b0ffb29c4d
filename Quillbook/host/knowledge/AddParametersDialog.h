#pragma once

#include "Quillbook/host/component.h"

class YORCommand;
class YORDialog;

// What a feature answers whose own command offers to add parameters to it.
YOR_HANDLE(YORIRymAddParametersDlg);
class YORIRymAddParametersDlg : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIRymAddParametersDlg)
  // The dialog is shown. It sends `father` its OK, Cancel and close notifications, and is for `father` to destroy.
  virtual YORDialog* OpenAddParametersDlg(YORCommand* father) = 0;
};
