#include "Quillbook/tools/YORPuxNameOfURL.h"

#include "Quillbook/host/frame/ApplicationFrame.h"
#include "Quillbook/host/frame/FileChoosers.h"

namespace {

constexpr YORMsgCatalog kTexts("YORPuxNameOfURL");
constexpr int kAddressWidth = 30;

// A label and its field a row, with a spacer between the name and the address.
enum GridRow { kNameRow = 1, kSpacerRow, kAddressRow };
constexpr int kFieldColumn = 1;
constexpr int kBrowseColumn = 2;

}  // namespace

YORPuxNameOfURL::YORPuxNameOfURL()
    : YORDlgDialog(YORMainWindow(), "YORPuxNameOfURL", YORDlgWndModal | YORDlgGridLayout) {}

void YORPuxNameOfURL::Build() {
  SetGridRowResizable(kNameRow);
  SetGridColumnResizable(kFieldColumn);
  Add<YORDlgLabel>({kNameRow, 0}, "LabelName");
  name_ = Add<YORDlgEditor>({.row = kNameRow, .column = kFieldColumn, .columnSpan = 2}, "EditorName");
  Add<YORDlgLabel>({.row = kSpacerRow, .column = kFieldColumn, .columnSpan = 2}, "Label005");
  Add<YORDlgLabel>({kAddressRow, 0}, "LabelURL");
  address_ = Add<YORDlgEditor>({kAddressRow, kFieldColumn}, "EditorURL");
  address_->SetVisibleTextWidth(kAddressWidth);
  On(Add<YORDlgPushButton>({kAddressRow, kBrowseColumn}, "PushButtonBrowse"), &YORPuxNameOfURL::OnBrowse);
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
