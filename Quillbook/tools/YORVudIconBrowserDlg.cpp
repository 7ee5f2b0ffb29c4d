#include "Quillbook/tools/YORVudIconBrowserDlg.h"

#include "Quillbook/host/settings.h"
#include "Quillbook/tools/YORVudIconScan.h"

namespace {

constexpr const char* kNoIcon = "I_Empty";
constexpr int kUnusedColumn = 0;
constexpr int kPreviewColumn = 1;
constexpr int kNameColumn = 2;
constexpr int kColumnCount = 3;
constexpr int kNameWidth = 30;
constexpr int kVisibleLines = 15;
constexpr std::size_t kMostPreviews = 300;

constexpr int kFilterRow = 0;
constexpr int kIconRow = 1;
constexpr int kListRow = 2;
constexpr int kCaseRow = 1;  // below the filter, in its frame
constexpr int kFilterButtonColumn = 1;

YORUnicodeString CurrentIconSize() {
  const YORSysSettingRepository* settings = YORSysSettingRepository::GetRepository("FrameGeneral");
  return (settings ? settings->Read<YORUnicodeString>("IconSize") : std::nullopt).value_or("normal");
}

}  // namespace

YORVudIconBrowserDlg::YORVudIconBrowserDlg(YORDialog* father)
    : YORDlgDialog(father, "Icon Browser", YORDlgWndButtonsCentred | YORDlgWndModal | YORDlgGridLayout) {
  Build();
}

void YORVudIconBrowserDlg::Build() {
  SetGridRowResizable(kListRow);
  SetGridColumnResizable(0);
  auto* editorFrame = Add<YORDlgFrame>({kFilterRow, 0}, "EditorFrame", YORDlgGridLayout);
  auto* iconFrame = Add<YORDlgFrame>({kIconRow, 0}, "IconFrame", YORDlgGridLayout);
  auto* listFrame = Add<YORDlgFrame>({kListRow, 0}, "MultiListFrame", YORDlgGridLayout);
  for (YORDlgFrame* frame : {editorFrame, iconFrame, listFrame}) frame->SetGridColumnResizable(0);
  listFrame->SetGridRowResizable(0);

  filterEditor_ = editorFrame->Add<YORDlgEditor>({0, 0}, "EditorFrameEditor");
  auto* filterButton = editorFrame->Add<YORDlgPushButton>({0, kFilterButtonColumn}, "EditorFramePushButton");
  caseButton_ = editorFrame->Add<YORDlgCheckButton>({kCaseRow, 0}, "EditorFrameCheckButton");
  iconLabel_ = iconFrame->Add<YORDlgLabel>({0, 0}, "");
  iconList_ = listFrame->Add<YORDlgMultiList>({0, 0}, "MultiListFrameMultiList");

  filterEditor_->SetInputCallback([this](const YORUnicodeString&) { OnEditorEditModify(); });
  On(filterButton, &YORVudIconBrowserDlg::OnPushButtonClicked);
  On(caseButton_, &YORVudIconBrowserDlg::OnCheckButtonModify);
  On(iconList_, &YORVudIconBrowserDlg::OnMultiListLineSelected);
  On(this, GetDiaOKNotification(), &YORVudIconBrowserDlg::OnOK);
  On(this, GetDiaCANCELNotification(), &YORVudIconBrowserDlg::OnCancel);
  On(this, GetWindCloseNotification(), &YORVudIconBrowserDlg::OnCancel);

  DisplayIcon(kNoIcon);
  SetMultiListProperties();
  GetIconsFromRTV();
  RefreshList();
}

void YORVudIconBrowserDlg::SetMultiListProperties() {
  iconList_->SetVisibleTextHeight(kVisibleLines);
  iconList_->SetVisibleColumnCount(kColumnCount);
  iconList_->SetColumnHidden(kUnusedColumn, true);
  iconList_->SetColumnTextWidth(kPreviewColumn, 0);
  iconList_->SetColumnTextWidth(kNameColumn, kNameWidth);
}

void YORVudIconBrowserDlg::GetIconsFromRTV() {
  iconNames_ = YORVudIconScan(CurrentIconSize(), GetEnvCheckIconeSize()).IconNames();
}

bool YORVudIconBrowserDlg::GetEnvCheckIconeSize() {
  static const bool checksSizes = YORGetEnv("CHECK_ICON_SIZE").has_value();
  return checksSizes;
}

void YORVudIconBrowserDlg::RefreshList() {
  iconList_->ClearLines();
  UpdateFilteredIconsList();
  FillMultiList();
  SetButtonSensitive(YORDlgButton::OK, false);
}

void YORVudIconBrowserDlg::UpdateFilteredIconsList() {
  const auto compared = [this](const YORUnicodeString& text) { return caseSensitive_ ? text : text.ToLower(); };
  const YORUnicodeString filter = compared(filterEditor_->GetText());
  displayedNames_.clear();
  for (const YORString& name : iconNames_) {
    if (filter.IsEmpty() || compared(name).Contains(filter)) displayedNames_.push_back(name);
  }
}

void YORVudIconBrowserDlg::FillMultiList() {
  const bool showsPreviews = displayedNames_.size() <= kMostPreviews;
  iconList_->SetColumnHidden(kPreviewColumn, !showsPreviews);
  for (const YORString& name : displayedNames_) {
    const int line = iconList_->GetLineCount();
    iconList_->SetColumnItem(kNameColumn, line, name);
    if (showsPreviews) iconList_->SetCellIcon({line, kPreviewColumn}, name);
  }
}

void YORVudIconBrowserDlg::DisplayIcon(const YORString& name) {
  iconLabel_->SetIconName(name.empty() ? selectedIcon_ : name);
}

void YORVudIconBrowserDlg::OnPushButtonClicked() {
  DisplayIcon(kNoIcon);
  iconList_->ClearSelect();
  if (std::exchange(filter_, filterEditor_->GetText()) != filterEditor_->GetText()) RefreshList();
}

void YORVudIconBrowserDlg::OnCheckButtonModify() {
  caseSensitive_ = caseButton_->IsChecked();
  RefreshList();
}

void YORVudIconBrowserDlg::OnMultiListLineSelected() {
  const int line = iconList_->GetSelect();
  if (line == YORNoLine) return DisplayIcon(kNoIcon);
  selectedIcon_ = iconList_->GetCell(line, kNameColumn).Utf8();
  DisplayIcon(selectedIcon_);
  SetButtonSensitive(YORDlgButton::OK, true);
}

void YORVudIconBrowserDlg::OnOK() {
  if (IsButtonSensitive(YORDlgButton::OK)) DispatchCallbacks(this, ICON_BROWSER_OK(), nullptr, this);
}

void YORVudIconBrowserDlg::OnCancel() { DispatchCallbacks(this, ICON_BROWSER_CANCEL(), nullptr, this); }
