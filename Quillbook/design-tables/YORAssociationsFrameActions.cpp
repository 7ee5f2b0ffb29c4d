// What the frame's buttons do to the table.
#include <ranges>
#include <unordered_map>

#include "Quillbook/design-tables/YORAssociationsFrame.h"
#include "Quillbook/design-tables/YORCreateDTParametersDlg.h"
#include "Quillbook/host/frame/Boxes.h"
#include "Quillbook/host/knowledge/Errors.h"
#include "Quillbook/host/knowledge/Names.h"
#include "Quillbook/host/knowledge/Publications.h"

using YORRymValueServices::RemoveBackQuotes;

// Associating

bool YORAssociationsFrame::AddColumnAssociation(const Association& association) {
  const OrvelDesignTable_var table = table_;
  return table && association.parameter.Answers<OrvelParameter>() &&
         table->AddAssociation(association.parameter, association.column) == S_OK;
}

void YORAssociationsFrame::OnAddAssociation() {
  if (parametersList_->GetSelectedLines().size() != 1 || columnsList_->GetSelectedLines().size() != 1) return;
  const Association association{columnsList_->GetSelectedText(), offeredParameters_[parametersList_->GetSelect() + 1]};
  if (!IsOfRoot(association.parameter)) {
    return YORShowWarning(kTexts("AssociationsOutMes"), kTexts("AssociationsOutHd"));
  }
  if (!AssociateOrExplain(association)) return;
  ShowNewAssociations({association});
  ReportChange();
}

bool YORAssociationsFrame::IsOfRoot(const YORIRymParm_var& parameter) const {
  const std::optional<YORTechnoInfos> published = YORVudServices::GetInfosFromParmTechno(parameter, table_);
  return rootCandidates_.Contains(published ? published->source : parameter);
}

// The table says itself why it refuses, unless the reason is the parameter's type.
bool YORAssociationsFrame::AssociateOrExplain(const Association& association) {
  {
    const YORErrorScope errors;
    if (AddColumnAssociation(association)) return true;
    if (!errors.Errors().IsEmpty()) return false;
  }
  YORShowWarning(kTexts("TypeWarningMessage"), kTexts("TypeWarningHeader"));
  return false;
}

void YORAssociationsFrame::AssociateByName() {
  const bool wasActive = table_->IsActive();
  if (wasActive) table_->Deactivate();

  Associations added;
  for (const Association& match : MatchesByName()) {
    if (AddColumnAssociation(match)) {
      added.push_back(match);
    } else {
      YORShowWarning(kTexts("SameNameNotTypeMessage", match.column), kTexts("SameNameNotTypeHeader"));
    }
  }
  if (wasActive) table_->Activate();
  ShowNewAssociations(added);
  ReportChange();
}

YORAssociationsFrame::Associations YORAssociationsFrame::MatchesByName() const {
  std::unordered_map<YORUnicodeString, YORIRymParm_var> byName;
  for (const YORIRymParm_var& parameter : YOROnly<YORIRymParm>(rootCandidates_)) {
    if (!parameter->IsReadOnly()) byName.try_emplace(RemoveBackQuotes(parameter->RelativeName(root_)), parameter);
  }
  Associations matches;
  for (const YORUnicodeString& column : columnsList_->GetLines()) {
    const auto found = byName.find(RemoveBackQuotes(column));
    if (found != byName.end()) matches.push_back({column, found->second});
  }
  return matches;
}

// Removing, moving and renaming

void YORAssociationsFrame::OnRemoveAssociation() {
  const OrvelDesignTable_var table = table_;
  const std::vector<int> selected = associationsList_->GetSelectedLines();
  std::vector<int> removed;
  for (const int line : selected | std::views::reverse) {
    if (!table || table->RemoveAssociation(associations_[line].column) != S_OK) break;
    columnsList_->AddLine(associations_[line].column);
    associations_.erase(associations_.begin() + line);
    removed.push_back(line);
  }
  associationsList_->RemoveLines(removed);
  ReportChange();
  FillParameterList();
}

void YORAssociationsFrame::MoveSelectedAssociation(int offset) {
  const int line = associationsList_->GetSelect();
  if (line == YORNoLine) return;
  const int position = line + 1;
  const bool moved = table_->MoveAssociation(position, position + offset);
  ReportChange();
  FillAll();
  if (moved) associationsList_->SetSelectedLines({line + offset});
}

void YORAssociationsFrame::OnRename() {
  if (associations_.empty()) return;
  const YORAnswer answer = YORAskQuestionWithCancel(kTexts("RenameQuestion"), kTexts("RenameHeader"), "QuestionCancel");
  if (answer == YORAnswer::Cancel) return;

  for (const auto& [column, parameter] : answer == YORAnswer::Yes ? associations_ : SelectedAssociations()) {
    const OrvelParameter_var automation = parameter;
    if (!automation) return;
    automation->SetName(column);
    UpdatePastedObjectName(parameter, column);
  }
  ShowAssociationLines();
}

YORAssociationsFrame::Associations YORAssociationsFrame::SelectedAssociations() const {
  Associations selected;
  for (const int line : associationsList_->GetSelectedLines()) selected.push_back(associations_[line]);
  return selected;
}

// Creating parameters

void YORAssociationsFrame::OnCreateParameters() {
  if (columnsList_->GetLineCount() == 0) return;
  YORDiscard(createDialog_);
  auto* dialog = new YORCreateDTParametersDlg(YORMainWindow(), this, "CreateParamDlg");
  createDialog_ = dialog;
  dialog->SetColumnNames(columnsList_->GetLines());
  dialog->SetDesignTable(table_);
  dialog->Build();
  On(dialog, YORDlgDialog::GetDiaOKNotification(), &YORAssociationsFrame::OnCreateParametersOK);
  On(dialog, YORDlgDialog::GetDiaCANCELNotification(), &YORAssociationsFrame::CloseCreateParametersDialog);
  GetFatherWindow()->Hide();
  dialog->Show();
}

void YORAssociationsFrame::OnCreateParametersOK() {
  const YORListVal<YORIRymParm_var>& created = createDialog_->GetCreatedParameters();
  Associations added;
  for (int position = 1; position <= created.Size(); ++position) {
    const Association association{createDialog_->GetColumnNames()[position], created[position]};
    if (AddColumnAssociation(association)) added.push_back(association);
  }
  // A filter may name them, and they are offered again once they are dissociated.
  rootCandidates_.AppendAll(created);
  if (publisher_ == root_) {
    candidates_.AppendAll(created);
    filteredCandidates_.AppendAll(created);
  }
  ShowNewAssociations(added);
  CloseCreateParametersDialog();
  ReportChange();
}

void YORAssociationsFrame::CloseCreateParametersDialog() {
  YORDiscard(createDialog_);
  GetFatherWindow()->Show();
}
