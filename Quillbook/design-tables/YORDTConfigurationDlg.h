#pragma once

#include "Quillbook/core/YORVudRememberSizePositionDlg.h"
#include "Quillbook/design-tables/YORDTFilterFrame.h"

// Lets the user choose the configuration of a design table. It gives the choice to the table itself, and then sends OK
// or Cancel to its opener. Cancel puts back the configuration that it found, even after Apply.
class YORDTConfigurationDlg : public YORVudRememberSizePositionDlg {
  YOR_CLASS(YORDTConfigurationDlg, YORVudRememberSizePositionDlg)
  YOR_RESOURCES(YORDTConfigurationDlg, YORVudRememberSizePositionDlg)
  YORDTConfigurationDlg(YORDialog* opener, YORString name, bool withApply);

  void Build() override;

  // After Build.
  void SetDesignTable(const YORIDesignTable_var& table, bool appliesOnOK);

  // From the table's name and the chosen row.
  void SetTitle();
  using YORVudRememberSizePositionDlg::SetTitle;

 private:
  void OnOK();
  void OnApply();
  void OnCancel();

  const YORWeak<YORDialog> opener_;
  const YORIParmPublisher_var root_;
  YORIDesignTable_var table_;
  int savedConfiguration_ = YORIDesignTable::kNoConfiguration;
  bool appliesOnOK_ = false;

  YORDTFilterFrame* filterFrame_ = nullptr;
  YORDTConfigurationsList* list_ = nullptr;
};
