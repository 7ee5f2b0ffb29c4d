// The frame's layout, and what its lists show.
#include "Quillbook/design-tables/YORAssociationsFrame.h"

#include "Quillbook/core/YORFrameStyles.h"

#include <algorithm>
#include <unordered_set>

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/design-tables/YORCreateDTParametersDlg.h"
#include "Quillbook/host/frame/Boxes.h"
#include "Quillbook/host/knowledge/Switches.h"

namespace {

enum GridRow { kTopRow, kFilterRow, kLabelsRow, kListsRow, kButtonsRow, kGapRow, kToolsRow };
enum GridColumn { kParametersColumn, kColumnsColumn, kGapColumn, kAssociationsColumn, kUpDownColumn = 5 };

constexpr YORGridAttachment kAtLeft = YORGridLeft | YORGridTop | YORGridBottom;
constexpr YORGridAttachment kAtRight = YORGridRight | YORGridTop | YORGridBottom;

constexpr int kParametersWidth = 20;
constexpr int kColumnsWidth = 12;
constexpr int kAssociationsWidth = 30;
constexpr int kAssociatedParameterWidth = 14;

// The associations list runs from the filter's row down to the lists' and on across the up and down buttons.
constexpr int kAssociationsRows = 3;
constexpr int kAssociationsColumns = 3;
constexpr int kGapColumns = 3;
enum AssociationsColumn { kAssociatedParameterColumn, kAssociatedColumnColumn };

void SelectAlone(YORDlgListControl& list, int line) {
  list.SetSelectedLines({line});
  list.SetFirstVisibleLine(line);
}

// Answers how many lines are then selected.
std::size_t EnsureSelection(YORDlgListControl& list) {
  if (list.GetSelect() == YORNoLine) SelectAlone(list, 0);
  return list.GetSelectedLines().size();
}

template <class LineTest>
void RemoveLinesIf(YORDlgListControl& list, LineTest isUnwanted) {
  std::vector<int> lines;
  for (int line = 0; line < list.GetLineCount(); ++line) {
    if (isUnwanted(line)) lines.push_back(line);
  }
  list.RemoveLines(lines);
}

template <class ParameterOfLine>
void HighlightSelection(const YORDlgListControl& list, ParameterOfLine parameterOf) {
  for (const int line : list.GetSelectedLines()) {
    YOREditorContext::HighlightParameter(parameterOf(line), /*emptyFirst=*/line == list.GetSelect());
  }
}

bool CanBeDriven(const YORIRymParm_var& parameter) {
  return !parameter->IsReadOnly() && parameter->GetUserAccessMode() > YORIRymParm::UserAccessMode::ReadOnly;
}

}  // namespace

YORAssociationsFrame::YORAssociationsFrame(YORDialog* parent, YORString name)
    : YORDlgFrame(parent, std::move(name), YORBorderlessGridFrame),
      root_(YOREditorContext::current_.GetRoot()),
      publisher_(root_) {}

YORAssociationsFrame::~YORAssociationsFrame() { YORDiscard(createDialog_); }

// Layout

void YORAssociationsFrame::Build() {
  filterFrame_ = new YORVudFilterDlg(this, YORVudFilterDlg::Style::WithFeatureLabel);
  filterFrame_->SetGridConstraints({kTopRow, kParametersColumn, 2, 2, kAtLeft});
  On(filterFrame_, YORVudFilterDlg::GetVudFilterNameNotification(), &YORAssociationsFrame::OnNameFilter);
  On(filterFrame_, YORVudFilterDlg::GetVudFilterTypeNotification(), &YORAssociationsFrame::OnTypeFilter);

  BuildLists();
  BuildButtons();
  SetGridRowResizable(kListsRow);
  SetGridColumnResizable(kParametersColumn);
  SetGridColumnResizable(kColumnsColumn);
  SetGridColumnResizable(kAssociationsColumn);
}

void YORAssociationsFrame::BuildLists() {
  Add<YORDlgLabel>({kLabelsRow, kParametersColumn}, "ParametersLabel");
  parametersList_ = Add<YORDlgSelectorList>({kListsRow, kParametersColumn}, "ParametersListSel", YORDlgLstMultiSelect);
  parametersList_->SetVisibleTextWidth(kParametersWidth);
  On(parametersList_, &YORAssociationsFrame::OnParametersListSelect);

  Add<YORDlgLabel>({kLabelsRow, kColumnsColumn}, "ColumnsLabel");
  columnsList_ = Add<YORDlgSelectorList>({kListsRow, kColumnsColumn}, "ColumnsListSel", YORDlgLstMultiSelect);
  columnsList_->SetVisibleTextWidth(kColumnsWidth);
  On(columnsList_, &YORAssociationsFrame::UpdateButtons);

  Add<YORDlgLabel>({kListsRow, kGapColumn}, "EmptyLabel")->SetTitle("    ");
  Add<YORDlgLabel>({kTopRow, kAssociationsColumn}, "AssociationsLabel");
  associationsList_ = Add<YORDlgMultiList>({kFilterRow, kAssociationsColumn, kAssociationsRows, kAssociationsColumns},
                                           "AssociationsMultilist", YORDlgLstMultiSelect);
  associationsList_->SetVisibleTextWidth(kAssociationsWidth);
  associationsList_->SetColumnTitles({kTexts("AssociatedParameters"), kTexts("DTColumns")});
  associationsList_->SetColumnTextWidth(kAssociatedParameterColumn, kAssociatedParameterWidth);
  associationsList_->SetColumnTextWidth(kAssociatedColumnColumn, kColumnsWidth);
  On(associationsList_, &YORAssociationsFrame::OnAssociationsListSelect);
}

void YORAssociationsFrame::BuildButtons() {
  addButton_ = Add<YORDlgPushButton>({kButtonsRow, kColumnsColumn, 1, 1, kAtRight}, "AddAssociationButton");
  removeButton_ = Add<YORDlgPushButton>({kButtonsRow, kAssociationsColumn, 1, 1, kAtLeft}, "RemoveAssociationButton");
  BuildUpDownFrame();
  Add<YORDlgLabel>({kGapRow, kColumnsColumn, 1, kGapColumns}, "EmptyLabel2")->SetTitle("  ");
  createButton_ = Add<YORDlgPushButton>({kToolsRow, kParametersColumn, 1, 2, kAtLeft}, "CreateParametersButton");
  renameButton_ = Add<YORDlgPushButton>({kToolsRow, kAssociationsColumn, 1, 1, kAtLeft}, "RenameButton");

  On(addButton_, &YORAssociationsFrame::OnAddAssociation);
  On(removeButton_, &YORAssociationsFrame::OnRemoveAssociation);
  On(createButton_, &YORAssociationsFrame::OnCreateParameters);
  On(renameButton_, &YORAssociationsFrame::OnRename);
}

void YORAssociationsFrame::BuildUpDownFrame() {
  auto* frame = Add<YORDlgFrame>({kButtonsRow, kUpDownColumn, 1, 1, kAtRight}, "UpDownFrame", YORDlgFraNoBorder);
  frame->SetShown(YORRymVersion9());
  auto* up = frame->Add<YORDlgPushButton>("UpButton");
  auto* down = frame->Add<YORDlgPushButton>("DownButton");
  up->SetIconName("I_MoveUp");
  down->SetIconName("I_MoveDown");
  On(up, &YORAssociationsFrame::OnMoveUp);
  On(down, &YORAssociationsFrame::OnMoveDown);
}

// Filling

void YORAssociationsFrame::InitParameterList() {
  if (parameterFilter_) return;
  parameterFilter_.emplace(filterFrame_);
  parameterFilter_->InitFilter(publisher_, rootCandidates_, /*useGiven=*/false);
  if (table_) YORPuxServices::AddPublications(table_, publisher_, rootCandidates_);
  candidates_ = rootCandidates_;
}

void YORAssociationsFrame::SetDesignTable(const YORIDesignTable_var& table) {
  if (table && !table_) {
    YORListValYORBaseUnknown_var publications;
    YORPuxServices::AddPublications(table, publisher_, publications);
    candidates_.AppendAll(publications);
    rootCandidates_.AppendAll(publications);
  }
  table_ = table;
  FillAll();
}

void YORAssociationsFrame::FillAll() {
  associations_.clear();
  columnsList_->ClearLines();
  filteredCandidates_ = candidates_;
  if (table_) {
    OfferResetOfDamagedAssociations();
    FillAssociations();
  }
  ShowAssociationLines();
  FillParameterList();
}

void YORAssociationsFrame::OfferResetOfDamagedAssociations() {
  if (SUCCEEDED(table_->CheckAssociationsSizes())) return;
  table_->SetResetSwitch(true);
  if (YORAskQuestion(kTexts("ResetAssocQuestion"), kTexts("ResetAssocQuestionHd")) != YORAnswer::Yes) return;
  table_->ResetAssociations();
  table_->SetResetSwitch(false);
}

// Of damaged associations, those are listed that have both a column and a parameter.
void YORAssociationsFrame::FillAssociations() {
  const YORListValYORUnicodeString names = table_->AssociationNames();
  const YORListVal<YORIRymParm_var> parameters = table_->Outputs();
  for (int position = 1; position <= std::min(names.Size(), parameters.Size()); ++position) {
    associations_.push_back({names[position], parameters[position]});
  }
  const std::unordered_set<YORUnicodeString> taken(names.begin(), names.end());
  for (const YORUnicodeString& column : table_->ColumnNames()) {
    if (!taken.contains(column)) columnsList_->AddLine(column);
  }
}

void YORAssociationsFrame::ShowAssociationLines() {
  associationsList_->ClearLines();
  for (const Association& association : associations_) AddAssociationLine(association);
}

void YORAssociationsFrame::AddAssociationLine(const Association& association) {
  associationsList_->AddLine({association.parameter->RelativeName(root_), association.column});
}

void YORAssociationsFrame::FillParameterList() {
  offeredParameters_ = YOROnly<YORIRymParm>(filteredCandidates_);
  RemoveExcludedParameters();
  parametersList_->ClearLines();
  for (const YORIRymParm_var& parameter : offeredParameters_) {
    parametersList_->AddLine(parameter->RelativeName(publisher_));
  }
  UpdateButtons();
}

void YORAssociationsFrame::RemoveExcludedParameters() {
  YORIdentitySet ofTable;
  if (table_) {
    ofTable = YORIdentitySet(table_->Outputs());
    ofTable.Insert(table_->ActivityParameter());
    ofTable.Insert(table_->ConfigurationParameter());
  }
  offeredParameters_.RemoveIf(
      [&](const YORIRymParm_var& parameter) { return !CanBeDriven(parameter) || ofTable.Contains(parameter); });
}

// Moves their parameters and columns to the associations list.
void YORAssociationsFrame::ShowNewAssociations(const Associations& added) {
  YORIdentitySet parameters;
  std::unordered_set<YORUnicodeString> columns;
  for (const Association& association : added) {
    parameters.Insert(association.parameter);
    columns.insert(association.column);
    associations_.push_back(association);
    AddAssociationLine(association);
  }
  RemoveLinesIf(*columnsList_, [&](int line) { return columns.contains(columnsList_->GetLine(line)); });
  RemoveLinesIf(*parametersList_, [&](int line) { return parameters.Contains(offeredParameters_[line + 1]); });
  offeredParameters_.RemoveIf([&](const YORIRymParm_var& parameter) { return parameters.Contains(parameter); });
  UpdateButtons();
}

void YORAssociationsFrame::UpdateButtons() {
  const std::size_t parameters = EnsureSelection(*parametersList_);
  const std::size_t columns = EnsureSelection(*columnsList_);
  const std::size_t associations = EnsureSelection(*associationsList_);
  addButton_->SetSensitive(parameters == 1 && columns == 1);
  createButton_->SetSensitive(columns > 0);
  removeButton_->SetSensitive(associations > 0);
  renameButton_->SetSensitive(associations > 0);
}

// Filters, selections and picks

void YORAssociationsFrame::OnNameFilter() {
  if (!parameterFilter_) return;
  filteredCandidates_ = parameterFilter_->FilterByName(candidates_);
  FillParameterList();
}

void YORAssociationsFrame::OnTypeFilter() {
  if (!parameterFilter_) return;
  filteredCandidates_ = parameterFilter_->FilterByType(candidates_, /*resetName=*/true);
  FillParameterList();
}

void YORAssociationsFrame::OnParametersListSelect() {
  HighlightSelection(*parametersList_, [this](int line) { return offeredParameters_[line + 1]; });
  UpdateButtons();
}

void YORAssociationsFrame::OnAssociationsListSelect() {
  HighlightSelection(*associationsList_, [this](int line) { return associations_[line].parameter; });
}

void YORAssociationsFrame::SelectParameter(const YORIRymParm_var& parameter) {
  if (!parameter) return;
  const auto association = std::ranges::find(associations_, parameter, &Association::parameter);
  if (const int position = offeredParameters_.Locate(parameter)) {
    SelectAlone(*parametersList_, position - 1);
    UpdateButtons();
  } else if (association != associations_.end()) {
    SelectAlone(*associationsList_, static_cast<int>(association - associations_.begin()));
  } else {
    SetPublisher(YORRym_GetFather(parameter));
  }
}

void YORAssociationsFrame::SetPublisher(const YORIParmPublisher_var& publisher) {
  if (!publisher) return;
  InitParameterList();
  publisher_ = publisher;
  parameterFilter_->InitFilter(publisher_, candidates_, /*useGiven=*/false);
  YORPuxServices::AddRelationInOutParameters(publisher_, candidates_);
  if (table_) YORPuxServices::AddPublications(table_, publisher_, candidates_);
  OnTypeFilter();
}
