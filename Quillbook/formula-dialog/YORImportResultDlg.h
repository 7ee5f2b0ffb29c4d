#pragma once

#include "Quillbook/host/frame/ApplicationFrame.h"
#include "Quillbook/host/knowledge/ImportServices.h"
#include "Quillbook/host/toolkit.h"

// Shows what an import has created and what it is about to change. OK applies it; Cancel, or closing the window, takes
// it back. Either way the dialog destroys itself, and sends its father OK or Cancel.
class YORImportResultDlg : public YORFrmDialog {
  YOR_CLASS(YORImportResultDlg, YORFrmDialog)
  YOR_RESOURCES(YORImportResultDlg, YORFrmDialog)
  YORImportResultDlg(YORDialog* father, YORRymImportServices_var importServices);

  void Build() override;
  void FillParametersAndFormulasList();

  virtual void OnYORImportResultDlgDiaOKNotification();
  virtual void OnYORImportResultDlgDiaCANCELNotification();

 private:
  void BuildCreatedItems();
  void BuildAdditionalInfos(int row);

  const YORRymImportServices_var importServices_;
  YORDlgMultiList* createdItems_ = nullptr;  // null when nothing was created
  YORDlgEditor* additionalInfos_ = nullptr;  // null when no parameter existed already
};
