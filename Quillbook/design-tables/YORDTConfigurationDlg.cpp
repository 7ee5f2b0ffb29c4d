#include "Quillbook/design-tables/YORDTConfigurationDlg.h"

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/design-tables/YORDTConfigurations.h"
#include "Quillbook/host/knowledge/Errors.h"

namespace {

constexpr YORMsgCatalog kTexts("YORDTConfigurationDlg");

}  // namespace

YORDTConfigurationDlg::YORDTConfigurationDlg(YORDialog* opener, YORString name, bool withApply)
    : YORVudRememberSizePositionDlg(YORMainWindow(), std::move(name),
                                    withApply ? YORDlgWndStandard | YORDlgWndApply : YORDlgWndStandard),
      opener_(opener),
      root_(YOREditorContext::current_.ResetRoot()) {}

void YORDTConfigurationDlg::Build() {
  filterFrame_ = Add<YORDTFilterFrame>({0, 0}, "FilterFrame", YORDTFilterFrame::Owner::ConfigurationDialog, root_,
                                       [this] { return YORParmDictionary::VisibleParms(root_, /*recursively=*/true); });
  list_ = Add<YORDTConfigurationsList>({1, 0}, "ConfigurationsMultilist");
  list_->Build();
  filterFrame_->SetList(list_);
  SetGridRowResizable(1);
  SetGridColumnResizable(0);

  On(list_, list_->GetConfigurationChangeNotification(), [this] { SetTitle(); });
  On(list_, list_->GetActivateNotification(), &YORDTConfigurationDlg::OnOK);
  On(this, GetDiaOKNotification(), &YORDTConfigurationDlg::OnOK);
  On(this, GetDiaAPPLYNotification(), &YORDTConfigurationDlg::OnApply);
  On(this, GetDiaCANCELNotification(), &YORDTConfigurationDlg::OnCancel);
  On(this, GetWindCloseNotification(), &YORDTConfigurationDlg::OnCancel);
  YORVudRememberSizePositionDlg::Build();
}

// The filter comes first, so that the list is filled once.
void YORDTConfigurationDlg::SetDesignTable(const YORIDesignTable_var& table, bool appliesOnOK) {
  table_ = table;
  appliesOnOK_ = appliesOnOK;
  savedConfiguration_ = table_->GetConfiguration();
  filterFrame_->SetDesignTable(table_);
  list_->SetDesignTable(table_, YORDTConfigurationsList::Mode::Recorded, filterFrame_->IsChecked());
  SetTitle();
}

void YORDTConfigurationDlg::SetTitle() {
  SetTitle(table_->Name() + " " + YORDTConfigurations::TitleSuffix(kTexts, table_, list_->GetChoosenConfiguration()));
}

void YORDTConfigurationDlg::OnOK() {
  Hide();
  if (appliesOnOK_) {
    const YORErrorScope errors;
    YORDTConfigurations::Choose(table_, list_->GetChoosenConfiguration());
  }
  SendNotification(opener_, GetDiaOKNotification());
}

void YORDTConfigurationDlg::OnApply() {
  {
    const YORErrorScope errors;
    table_->SetConfiguration(list_->GetChoosenConfiguration());
  }
  YOREditorContext::current_.GeometricUpdate();
}

void YORDTConfigurationDlg::OnCancel() {
  Hide();
  if (table_->GetConfiguration() != savedConfiguration_) {
    const YORErrorScope errors;
    table_->SetConfiguration(savedConfiguration_);
  }
  SendNotification(opener_, GetDiaCANCELNotification());
}
