// The add-parameters dialog's widgets.
#include "Quillbook/host/knowledge/Switches.h"
#include "Quillbook/parameter-frames/YORCreateParamButton.h"
#include "Quillbook/parameter-frames/YORPuxAddParametersDlg.h"
#include "Quillbook/parameter-frames/YORPuxRangeFrame.h"
#include "Quillbook/parameter-frames/YORRymParamFrame.h"

namespace {

constexpr YORDlgStyle kBorderlessGrid = YORDlgFraNoBorder | YORDlgGridLayout;
constexpr YORRymStyle kValueStyle = YORRymNoLabel | YORRymRightAttachment | YORRymWithSpinner;
constexpr int kColumnWidths[] = {7, 6, 7, 10};
constexpr int kListHeight = 6;
constexpr int kCommentHeight = 3;

// The grid keeps a few empty labels as spacers, named as the resource file knows them.
void AddSpacer(YORDialog& container, const YORGridCell& cell, const YORString& name) {
  container.Add<YORDlgLabel>(cell, name)->SetTitle({});
}

}  // namespace

void YORPuxAddParametersDlg::Build() {
  YORRymSelectionDlg::Build();
  BuildDestination();
  BuildList();
  BuildAddRow();
  BuildRemoveRow();
  AddSpacer(*this, {2, 1}, "Empty1");
  AddSpacer(*this, {3, 0}, "Empty3");
  BuildCurrentParameter();
  SetGridRowResizable(1);
  SetGridColumnResizable(1);
  On(this, GetDiaOKNotification(), &YORPuxAddParametersDlg::OnOK);
  On(this, GetDiaAPPLYNotification(), &YORPuxAddParametersDlg::OnApply);

  OnTypeSelected();
  OnPublisherSelection(destination_);
}

void YORPuxAddParametersDlg::BuildDestination() {
  auto* frame = Add<YORDlgFrame>({.row = 0, .columnSpan = 2}, "FeatureFrame", kBorderlessGrid);
  frame->Add<YORDlgLabel>({0, 0}, "FeatureLabel");
  featureEditor_ = frame->Add<YORDlgEditor>({0, 1}, "FeatureEditor", YORDlgEdtReadOnly);
  frame->SetGridColumnResizable(1);
}

void YORPuxAddParametersDlg::BuildList() {
  parametersFrame_ = Add<YORDlgFrame>({.row = 1, .columnSpan = 2}, "ParametersFrame", YORDlgGridLayout);
  parametersFrame_->SetGridRowResizable(0);
  parametersFrame_->SetGridColumnResizable(0);

  list_ = parametersFrame_->Add<YORDlgMultiList>({0, 0}, "ParametersMultilist");
  list_->SetColumnTitles({kTexts("Name"), kTexts("Type"), kTexts("Value"), kTexts("DrivenBy")});
  for (int column = 0; const int width : kColumnWidths) list_->SetColumnTextWidth(column++, width);
  list_->SetVisibleColumnCount(1);
  list_->SetVisibleTextHeight(kListHeight);
  On(list_, &YORPuxAddParametersDlg::OnListSelect);
  On(list_, YORDlgMultiList::GetActivateNotification(), &YORPuxAddParametersDlg::OnListActivate);
}

void YORPuxAddParametersDlg::BuildAddRow() {
  addFrame_ = parametersFrame_->Add<YORDlgFrame>({1, 0}, "AddFrame", kBorderlessGrid);
  addFrame_->Add<YORDlgLabel>({.column = 1, .attachment = YORGridFillWidth}, "WithLabel");
  valueCountCombo_ = addFrame_->Add<YORDlgCombo>({0, 2}, "TypeParameterCombo", YORDlgCmbDropDown);
  valueCountCombo_->SetLines({kInspectorTexts("YORParamInspectorFrame.pcombwith_.Line1"),
                              kInspectorTexts("YORParamInspectorFrame.pcombwith_.Line2")});
  AddSpacer(*addFrame_, {0, 3}, "Empty7");
  AddSpacer(*addFrame_, {1, 0}, "Empty8");
}

void YORPuxAddParametersDlg::BuildRemoveRow() {
  auto* frame = parametersFrame_->Add<YORDlgFrame>({2, 0}, "RemoveFrame", kBorderlessGrid);
  removeButton_ = frame->Add<YORDlgPushButton>({0, 0}, "RemoveButton");
  AddSpacer(*frame, {1, 0}, "Empty5");
  importButton_ = frame->Add<YORDlgPushButton>({.column = 1, .attachment = YORGridFill & ~YORGridLeft}, "ImportButton");
  frame->SetGridColumnResizable(1);
  On(removeButton_, &YORPuxAddParametersDlg::OnRemove);
  On(importButton_, &YORPuxAddParametersDlg::OnImport);
}

// The value editor is made just before the add button, which it thus precedes among the dialog's children.
void YORPuxAddParametersDlg::BuildCurrentParameter() {
  parameterFrame_ = Add<YORDlgFrame>({.row = 4, .columnSpan = 2}, "ParameterFrame", YORDlgGridLayout);
  parameterFrame_->SetGridColumnResizable(1);
  parameterFrame_->Add<YORDlgLabel>({.attachment = YORGridFillWidth}, "ValueLabel");
  AddSpacer(*parameterFrame_, {3, 0}, "Empty10");
  AddSpacer(*parameterFrame_, {1, 0}, "Empty11");
  rangeFrame_ = new YORPuxRangeFrame(parameterFrame_);
  rangeFrame_->SetGridConstraints({.row = 4, .columnSpan = 2});
  BuildProperties();

  valueEditor_ = new YORRymParamFrame(root_, parameterFrame_, placeholder_, "ValueEditor", kValueStyle);
  valueEditor_->SetGridConstraints({.column = 1, .attachment = YORGridFillWidth});
  addButton_ = addFrame_->Add<YORCreateParamButton>({.attachment = YORGridFillWidth}, "AddButton", YORDlgFraNoBorder,
                                                    /*withFeatureTypes=*/false);
  On(addButton_->Button(), &YORPuxAddParametersDlg::OnAdd);
  On(addButton_->GetTypeChooserCombo(), &YORPuxAddParametersDlg::OnTypeSelected);
}

void YORPuxAddParametersDlg::BuildProperties() {
  auto* frame = parameterFrame_->Add<YORDlgFrame>({.row = 2, .columnSpan = 2}, "PropertiesFrame", YORDlgGridLayout);
  frame->SetGridColumnResizable(2);

  frame->Add<YORDlgLabel>({0, 0}, "LocalNameLabel");
  localNameEditor_ = frame->Add<YORDlgEditor>({0, 2}, "LocalNameEditor");
  On(localNameEditor_, &YORPuxAddParametersDlg::OnLocalNameChanged);

  frame->Add<YORDlgLabel>({3, 0}, "CommentLabel");
  commentEditor_ = frame->Add<YORDlgEditor>({3, 2}, "CommentEditor", YORDlgEdtMultiline);
  commentEditor_->SetVisibleTextHeight(kCommentHeight);
  On(commentEditor_, &YORPuxAddParametersDlg::OnCommentChanged);

  AddSpacer(*frame, {2, 1}, "Empty2");
  auto* nameFrame =
      frame->Add<YORDlgFrame>({.row = 1, .column = 1, .columnSpan = 2}, "CompleteNameFrame", kBorderlessGrid);
  completeNameEditor_ = nameFrame->Add<YORDlgEditor>({0, 0}, "CompleteNameEditor");
  resetButton_ =
      nameFrame->Add<YORDlgPushButton>({.column = 1, .attachment = YORGridFill & ~YORGridRight}, "ResetButton");
  nameFrame->SetGridColumnResizable(0);
  On(completeNameEditor_, &YORPuxAddParametersDlg::OnCompleteNameChanged);
  On(resetButton_, &YORPuxAddParametersDlg::OnResetName);
  frame->Add<YORDlgLabel>({1, 0}, "CompleteNameLabel");

  BuildFlags(*frame);
}

void YORPuxAddParametersDlg::BuildFlags(YORDialog& properties) {
  auto* frame = properties.Add<YORDlgFrame>({.row = 4, .columnSpan = 3}, "PropertiesConstHiddenFrame", kBorderlessGrid);
  frame->SetShown(YORRymVersion8());
  frame->SetGridColumnResizable(0);
  frame->SetGridColumnResizable(1);
  constantBox_ = frame->Add<YORDlgCheckButton>({0, 0}, "ConstantCheckButton");
  hiddenBox_ = frame->Add<YORDlgCheckButton>({0, 1}, "HiddenCheckButton");
  On(constantBox_, &YORPuxAddParametersDlg::OnConstantChanged);
  On(hiddenBox_, &YORPuxAddParametersDlg::OnHiddenChanged);
}
