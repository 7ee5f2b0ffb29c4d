// The add-parameters dialog's widgets.
#include "Quillbook/host/knowledge/Switches.h"

#include "Quillbook/core/YORFrameStyles.h"
#include "Quillbook/parameter-frames/YORCreateParamButton.h"
#include "Quillbook/parameter-frames/YORPuxAddParametersDlg.h"
#include "Quillbook/parameter-frames/YORPuxRangeFrame.h"
#include "Quillbook/parameter-frames/YORRymParamFrame.h"

namespace {

// The editor brings no label because the frame around it has its own ValueLabel.
constexpr YORRymStyle kValueStyle = YORRymNoLabel | YORRymRightAttachment | YORRymWithSpinner;
// One width for each column of the list, in the order of the titles and of the cells from LineOf.
// A new column needs a change in all three places.
constexpr int kColumnWidths[] = {7, 6, 7, 10};
constexpr int kListHeight = 6;
constexpr int kCommentHeight = 3;

// The dialog's rows.
constexpr int kDestinationRow = 0;
// The one row of the dialog that grows, so that extra height goes to the list.
constexpr int kParametersRow = 1;
constexpr int kUpperSpacerRow = 2;
constexpr int kLowerSpacerRow = 3;
constexpr int kCurrentParameterRow = 4;

// The parameters frame: the list, then the add and remove rows.
constexpr int kListRow = 0;
constexpr int kAddRow = 1;
constexpr int kRemoveRow = 2;
constexpr int kWithLabelColumn = 1;
// Column 0 of the add row is left for the add button, which BuildCurrentParameter places there
// later.
constexpr int kValueCountColumn = 2;
constexpr int kAddSpacerColumn = 3;

// The current parameter's frame: its value, then its properties and its range between spacers.
constexpr int kAbovePropertiesRow = 1;
// Row 0 of this frame holds the value label and editor, which leave their row at its default.
constexpr int kPropertiesRow = 2;
constexpr int kBelowPropertiesRow = 3;
constexpr int kRangeRow = 4;
constexpr int kValueColumn = 1;

// The properties frame: a label, then its field in the last column.
constexpr int kLocalNameRow = 0;
constexpr int kCompleteNameRow = 1;
constexpr int kPropertiesSpacerRow = 2;
constexpr int kCommentRow = 3;
constexpr int kFlagsRow = 4;
// The complete name begins one column before the other fields and spans two, so it still ends at
// the same right edge as they do.
constexpr int kCompleteNameColumn = 1;
constexpr int kPropertyFieldColumn = 2;
constexpr int kPropertyColumns = 3;

// The grid keeps a few empty labels as spacers, named as the resource file knows them.
void AddSpacer(YORDialog& container, const YORGridCell& cell, const YORString& name) {
  // The title is cleared so that the label takes up its cell without showing any text.
  container.Add<YORDlgLabel>(cell, name)->SetTitle({});
}

}  // namespace

// The order matters: the list's frame must exist before the add and remove rows, and the add row
// before the current parameter, which puts the add button into it. The two calls at the end need
// the finished widgets, because they set the value-count box, fill the list and select a line, and
// this in turn fills the fields below.
void YORPuxAddParametersDlg::Build() {
  YORRymSelectionDlg::Build();
  BuildDestination();
  BuildList();
  BuildAddRow();
  BuildRemoveRow();
  AddSpacer(*this, {kUpperSpacerRow, 1}, "Empty1");
  AddSpacer(*this, {kLowerSpacerRow, 0}, "Empty3");
  BuildCurrentParameter();
  SetGridRowResizable(kParametersRow);
  SetGridColumnResizable(1);
  On(this, GetDiaOKNotification(), &YORPuxAddParametersDlg::OnOK);
  On(this, GetDiaAPPLYNotification(), &YORPuxAddParametersDlg::OnApply);

  OnTypeSelected();
  OnPublisherSelection(destination_);
}

void YORPuxAddParametersDlg::BuildDestination() {
  auto* frame = Add<YORDlgFrame>({.row = kDestinationRow, .columnSpan = 2}, "FeatureFrame", YORBorderlessGridFrame);
  frame->Add<YORDlgLabel>({0, 0}, "FeatureLabel");
  // Read-only, since the destination is changed by a selection and not by typing.
  // OnPublisherSelection writes the path here.
  featureEditor_ = frame->Add<YORDlgEditor>({0, 1}, "FeatureEditor", YORDlgEdtReadOnly);
  frame->SetGridColumnResizable(1);
}

void YORPuxAddParametersDlg::BuildList() {
  parametersFrame_ = Add<YORDlgFrame>({.row = kParametersRow, .columnSpan = 2}, "ParametersFrame", YORDlgGridLayout);
  parametersFrame_->SetGridRowResizable(kListRow);
  parametersFrame_->SetGridColumnResizable(0);

  list_ = parametersFrame_->Add<YORDlgMultiList>({kListRow, 0}, "ParametersMultilist");
  // The titles follow the order in which LineOf returns its cells: name, type, value and driver.
  list_->SetColumnTitles({kTexts("Name"), kTexts("Type"), kTexts("Value"), kTexts("DrivenBy")});
  for (int column = 0; const int width : kColumnWidths) list_->SetColumnTextWidth(column++, width);
  list_->SetVisibleColumnCount(1);
  list_->SetVisibleTextHeight(kListHeight);
  // Selecting a line changes the current parameter, while activating one may open the formula
  // editor, so the two notifications are kept apart.
  On(list_, &YORPuxAddParametersDlg::OnListSelect);
  On(list_, YORDlgMultiList::GetActivateNotification(), &YORPuxAddParametersDlg::OnListActivate);
}

// Leaves addButton_ null until BuildCurrentParameter, so OnTypeSelected must not run before that.
void YORPuxAddParametersDlg::BuildAddRow() {
  addFrame_ = parametersFrame_->Add<YORDlgFrame>({kAddRow, 0}, "AddFrame", YORBorderlessGridFrame);
  addFrame_->Add<YORDlgLabel>({.column = kWithLabelColumn, .attachment = YORGridFillWidth}, "WithLabel");
  valueCountCombo_ = addFrame_->Add<YORDlgCombo>({0, kValueCountColumn}, "TypeParameterCombo", YORDlgCmbDropDown);
  // The order of the lines counts: the second has index 1, which OnAdd compares with
  // kMultipleValuesLine.
  valueCountCombo_->SetLines({kInspectorTexts("YORParamInspectorFrame.pcombwith_.Line1"),
                              kInspectorTexts("YORParamInspectorFrame.pcombwith_.Line2")});
  AddSpacer(*addFrame_, {0, kAddSpacerColumn}, "Empty7");
  AddSpacer(*addFrame_, {1, 0}, "Empty8");
}

void YORPuxAddParametersDlg::BuildRemoveRow() {
  auto* frame = parametersFrame_->Add<YORDlgFrame>({kRemoveRow, 0}, "RemoveFrame", YORBorderlessGridFrame);
  removeButton_ = frame->Add<YORDlgPushButton>({0, 0}, "RemoveButton");
  AddSpacer(*frame, {1, 0}, "Empty5");
  // Without the left attachment the button keeps to the right edge while its column grows.
  importButton_ = frame->Add<YORDlgPushButton>({.column = 1, .attachment = YORGridFill & ~YORGridLeft}, "ImportButton");
  frame->SetGridColumnResizable(1);
  On(removeButton_, &YORPuxAddParametersDlg::OnRemove);
  On(importButton_, &YORPuxAddParametersDlg::OnImport);
}

// The value editor is made just before the add button, which it thus precedes among the dialog's children.
void YORPuxAddParametersDlg::BuildCurrentParameter() {
  // Uses addFrame_ at the end, so the add row has to be built beforehand.
  parameterFrame_ =
      Add<YORDlgFrame>({.row = kCurrentParameterRow, .columnSpan = 2}, "ParameterFrame", YORDlgGridLayout);
  parameterFrame_->SetGridColumnResizable(kValueColumn);
  parameterFrame_->Add<YORDlgLabel>({.attachment = YORGridFillWidth}, "ValueLabel");
  AddSpacer(*parameterFrame_, {kBelowPropertiesRow, 0}, "Empty10");
  AddSpacer(*parameterFrame_, {kAbovePropertiesRow, 0}, "Empty11");
  // The range frame and the value editor are made with new and the parent as father, so their
  // place in the grid is set in a separate step.
  rangeFrame_ = new YORPuxRangeFrame(parameterFrame_);
  rangeFrame_->SetGridConstraints({.row = kRangeRow, .columnSpan = 2});
  BuildProperties();

  // Starts with the placeholder. The first real parameter arrives through SetCurrentParameter once
  // Build selects a line.
  valueEditor_ = new YORRymParamFrame(root_, parameterFrame_, placeholder_, "ValueEditor", kValueStyle);
  valueEditor_->SetGridConstraints({.column = kValueColumn, .attachment = YORGridFillWidth});
  addButton_ = addFrame_->Add<YORCreateParamButton>({.attachment = YORGridFillWidth}, "AddButton", YORDlgFraNoBorder,
                                                    /*withFeatureTypes=*/false);
  // The add button is a composite of a button and a type chooser, and each part is listened to on
  // its own.
  On(addButton_->Button(), &YORPuxAddParametersDlg::OnAdd);
  On(addButton_->GetTypeChooserCombo(), &YORPuxAddParametersDlg::OnTypeSelected);
}

void YORPuxAddParametersDlg::BuildProperties() {
  auto* frame =
      parameterFrame_->Add<YORDlgFrame>({.row = kPropertiesRow, .columnSpan = 2}, "PropertiesFrame", YORDlgGridLayout);
  frame->SetGridColumnResizable(kPropertyFieldColumn);

  frame->Add<YORDlgLabel>({kLocalNameRow, 0}, "LocalNameLabel");
  localNameEditor_ = frame->Add<YORDlgEditor>({kLocalNameRow, kPropertyFieldColumn}, "LocalNameEditor");
  On(localNameEditor_, &YORPuxAddParametersDlg::OnLocalNameChanged);

  frame->Add<YORDlgLabel>({kCommentRow, 0}, "CommentLabel");
  // The comment field takes several lines, and its height is set to match just below.
  commentEditor_ = frame->Add<YORDlgEditor>({kCommentRow, kPropertyFieldColumn}, "CommentEditor", YORDlgEdtMultiline);
  commentEditor_->SetVisibleTextHeight(kCommentHeight);
  On(commentEditor_, &YORPuxAddParametersDlg::OnCommentChanged);

  AddSpacer(*frame, {kPropertiesSpacerRow, kCompleteNameColumn}, "Empty2");
  // The editor and its reset button share a frame of their own, so the button can sit beside the
  // name without adding a column to the other rows.
  auto* nameFrame = frame->Add<YORDlgFrame>({.row = kCompleteNameRow, .column = kCompleteNameColumn, .columnSpan = 2},
                                            "CompleteNameFrame", YORBorderlessGridFrame);
  completeNameEditor_ = nameFrame->Add<YORDlgEditor>({0, 0}, "CompleteNameEditor");
  // Leaving out the right attachment keeps the button next to the editor, which takes the spare
  // width through column 0.
  resetButton_ =
      nameFrame->Add<YORDlgPushButton>({.column = 1, .attachment = YORGridFill & ~YORGridRight}, "ResetButton");
  nameFrame->SetGridColumnResizable(0);
  On(completeNameEditor_, &YORPuxAddParametersDlg::OnCompleteNameChanged);
  On(resetButton_, &YORPuxAddParametersDlg::OnResetName);
  frame->Add<YORDlgLabel>({kCompleteNameRow, 0}, "CompleteNameLabel");

  BuildFlags(*frame);
}

void YORPuxAddParametersDlg::BuildFlags(YORDialog& properties) {
  auto* frame = properties.Add<YORDlgFrame>({.row = kFlagsRow, .columnSpan = kPropertyColumns},
                                            "PropertiesConstHiddenFrame", YORBorderlessGridFrame);
  // Before version 8 the flags are hidden but still created, because UpdateFields sets both boxes
  // without testing for null.
  frame->SetShown(YORRymVersion8());
  // Both columns grow, so the two boxes share the width of the row.
  frame->SetGridColumnResizable(0);
  frame->SetGridColumnResizable(1);
  constantBox_ = frame->Add<YORDlgCheckButton>({0, 0}, "ConstantCheckButton");
  hiddenBox_ = frame->Add<YORDlgCheckButton>({0, 1}, "HiddenCheckButton");
  On(constantBox_, &YORPuxAddParametersDlg::OnConstantChanged);
  On(hiddenBox_, &YORPuxAddParametersDlg::OnHiddenChanged);
}
