#include "Quillbook/tools/YORPuxNameOfURL.h"

#include "Quillbook/host/frame/ApplicationFrame.h"
#include "Quillbook/host/frame/FileChoosers.h"

namespace {

constexpr YORMsgCatalog kTexts("YORPuxNameOfURL");
constexpr int kAddressWidth = 30;

}  // namespace

YORPuxNameOfURL::YORPuxNameOfURL()
    : YORDlgDialog(YORMainWindow(), "YORPuxNameOfURL", YORDlgWndModal | YORDlgGridLayout) {}

void YORPuxNameOfURL::Build() {
  SetGridRowResizable(1);
  SetGridColumnResizable(1);
  Add<YORDlgLabel>({1, 0}, "LabelName");
  name_ = Add<YORDlgEditor>({.row = 1, .column = 1, .columnSpan = 2}, "EditorName");
  Add<YORDlgLabel>({.row = 2, .column = 1, .columnSpan = 2}, "Label005");
  Add<YORDlgLabel>({3, 0}, "LabelURL");
  address_ = Add<YORDlgEditor>({3, 1}, "EditorURL");
  address_->SetVisibleTextWidth(kAddressWidth);
  On(Add<YORDlgPushButton>({3, 2}, "PushButtonBrowse"), &YORPuxNameOfURL::OnBrowse);
}

void YORPuxNameOfURL::SetURL(const YORUserURL& url) {
  name_->SetText(url.name);
  address_->SetText(url.address);
}

void YORPuxNameOfURL::OnBrowse() {
  YORIFmuDialogBox* const _browseFileLocal =
      YORFileMenuMethods::CreateCurrentDocEnvDialogBox(this, "Select File", YORDlgWndHelp | YORDlgWndModal);
  YOR_ASSERT(_browseFileLocal);
  YORIFmuDialogBox& box = *_browseFileLocal;
  On(&box, GetDiaOKNotification(), [this, &box] {
    address_->SetText(box.GetSelection());
    box.RequestDelayedDestruction();
  });
  On(&box, GetDiaCANCELNotification(), [&box] { box.RequestDelayedDestruction(); });
  box.SetFilters({{kTexts("HtmlFile"), "*.html"},
                  {kTexts("WordFile"), "*.doc"},
                  {kTexts("ExcelFile"), "*.xls"},
                  {kTexts("AllFile"), "*.*"}});
  box.Show();
}
