#pragma once

#include "Quillbook/host/knowledge/AddParametersDialog.h"

// Opens the add-parameters dialog on the feature that it extends.
class YORRymAddParametersDlgImpl : public YORIRymAddParametersDlg {
 public:
  YORDialog* OpenAddParametersDlg(YORCommand* father) override;
};
