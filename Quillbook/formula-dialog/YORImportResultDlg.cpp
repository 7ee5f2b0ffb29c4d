/*
 * Shows the outcome of an import in up to two parts: a table of created parameters, and a
 * read-only text on existing parameters, removed relations and bad types. Build creates a part
 * only when the outcome calls for it and then fills what it has created, so a null widget pointer
 * means that the part is absent. The free functions turn the outcome into rows and paragraphs
 * without changing it. OK and Cancel both hand the work to the shared import services first, and
 * only then ask for destruction and tell the father.
 */
#include "Quillbook/formula-dialog/YORImportResultDlg.h"

#include <ranges>
#include <unordered_map>

#include "Quillbook/host/knowledge/Automation.h"

namespace {

using Outcome = YORRymImportServices::Outcome;
using RelationByOutput = std::unordered_map<YORIRymParm_var, YORIRymRelationExp_var>;

constexpr YORMsgCatalog kTexts("YORImportResultDlg");
constexpr YORDlgStyle kStyle = YORDlgWndButtonsBelow | YORDlgWndOKCancel | YORDlgWndModal | YORDlgGridLayout;
constexpr DRECT kFirstRectangle = {1, 1, 0, 50};
constexpr int kTextWidth = 50;
// Has to agree with the titles set in BuildCreatedItems and with the cells ListCreatedItems gives
// each line.
constexpr int kColumnCount = 4;
constexpr int kInfoLines = 8;

// The created items and their label come first when there are any; the additional infos follow.
enum GridRow { kTopRow, kCreatedLabelRow = kTopRow, kCreatedItemsRow, kBelowCreatedItemsRow };

// Of several relations with one first output, the last counts.
template <class Relations>
RelationByOutput ByOutput(const Relations& relations) {
  RelationByOutput byOutput;
  for (const YORIRymRelationExp_var& relation : relations) {
    // A relation without an output is left out, so null is never a key and looking up null finds
    // nothing.
    if (const YORIRymParm_var output = relation->FirstOutput()) byOutput[output] = relation;
  }
  return byOutput;
}

// As the parameter would show it.
YORUnicodeString ShownValue(const YORIRymParm_var& parameter, const YORUnicodeString& importedValue) {
  // The text is tried on a fresh sample of the same type, so the parameter itself keeps its value
  // while the change is only being described. Text the sample does not accept is shown as
  // imported.
  const YORIRymParm_var sample = YORRymGlobalFunctions::GetVolatileFactory()->CreateParameter(parameter->Type(), {});
  return YORRymImportServices::SetValue(sample, importedValue) ? sample->Show() : importedValue;
}

YORUnicodeString DescribeExisting(const Outcome& outcome) {
  YORUnicodeString text;
  // Positions run from 1, and the two lists are read in step: the value at position 3 belongs to
  // the parameter at position 3.
  for (int position = 1; position <= outcome.existingParameters.Size(); ++position) {
    const YORIRymParm_var& parameter = outcome.existingParameters[position];
    text += kTexts("Already", parameter->RelativeName(nullptr));
    text += ShownValue(parameter, outcome.importedValues[position]) + "\n";
  }
  return text;
}

YORUnicodeString DescribeRemoved(const Outcome& outcome) {
  // ByOutput lets the last relation win, so going backwards makes the first match win. With R1 and
  // R2 both giving P, R2 is entered first and R1 then replaces it.
  const RelationByOutput successors = ByOutput(outcome.relationsMatchedOnRemoval | std::views::reverse);
  YORUnicodeString text;
  for (const YORIRymRelationExp_var& removed : outcome.removedRelations) {
    const auto successor = successors.find(removed->FirstOutput());
    text += kTexts("Removed", removed->Name());
    text += (successor == successors.end() ? kTexts("Removed2") : kTexts("Removed3", successor->second->Name())) + "\n";
  }
  return text;
}

YORUnicodeString DescribeBadTypes(const Outcome& outcome) {
  YORUnicodeString text;
  for (const YORIRymParm_var& parameter : outcome.badTypeParameters) {
    text += kTexts("BadType", parameter->RelativeName(nullptr)) + "\n";
  }
  return text;
}

YORUnicodeString AdditionalInfosOn(const Outcome& outcome) {
  YORListValYORUnicodeString paragraphs{DescribeExisting(outcome), DescribeRemoved(outcome), DescribeBadTypes(outcome)};
  // Each paragraph that has text ends in a line break, and Join adds another, which leaves a blank
  // line between two. An empty paragraph would add a stray one.
  paragraphs.RemoveIf(std::mem_fn(&YORUnicodeString::IsEmpty));
  return YORUnicodeString::Join(paragraphs, "\n");
}

void ListCreatedItems(const Outcome& outcome, YORDlgMultiList& list) {
  const RelationByOutput formulas = ByOutput(outcome.createdRelations);
  list.ClearLines();
  for (const YORIRymParm_var& parameter : outcome.createdParameters) {
    const auto formula = formulas.find(parameter);
    // Null for a parameter that lacks this interface; its comment cell then stays empty.
    const OrvelParameter_var automation = parameter;
    list.AddLine({parameter->Name(), parameter->Show(), formula == formulas.end() ? "" : formula->second->Body(),
                  automation ? automation->GetComment() : ""});
  }
}

}  // namespace

YORImportResultDlg::YORImportResultDlg(YORDialog* father, YORRymImportServices_var importServices)
    : YORFrmDialog(father, "YORImportResultDlg", kStyle), importServices_(std::move(importServices)) {}

void YORImportResultDlg::Build() {
  const Outcome& outcome = importServices_->GetOutcome();
  SetRectDimensions(kFirstRectangle);
  SetGridColumnResizable(0);
  // Has to come first, for createdItems_ tells the next line where to go: with a table the label
  // and editor take rows 2 and 3, without one rows 0 and 1.
  if (!outcome.createdParameters.IsEmpty()) BuildCreatedItems();
  if (!outcome.existingParameters.IsEmpty()) BuildAdditionalInfos(createdItems_ ? kBelowCreatedItemsRow : kTopRow);

  On(this, GetDiaOKNotification(), &YORImportResultDlg::OnYORImportResultDlgDiaOKNotification);
  On(this, GetDiaCANCELNotification(), &YORImportResultDlg::OnYORImportResultDlgDiaCANCELNotification);
  On(this, GetWindCloseNotification(), &YORImportResultDlg::OnYORImportResultDlgDiaCANCELNotification);
  FillParametersAndFormulasList();
}

void YORImportResultDlg::BuildCreatedItems() {
  Add<YORDlgLabel>({kCreatedLabelRow, 0}, "CreatedLabel");
  createdItems_ = Add<YORDlgMultiList>({kCreatedItemsRow, 0}, "ParametersAndFormulasList");
  createdItems_->SetVisibleTextWidth(kTextWidth);
  createdItems_->SetVisibleColumnCount(kColumnCount);
  createdItems_->SetColumnTitles({kTexts("PName"), kTexts("PValue"), kTexts("PFormula"), kTexts("PComment")});
  SetGridRowResizable(kCreatedItemsRow);
}

void YORImportResultDlg::BuildAdditionalInfos(int row) {
  Add<YORDlgLabel>({row, 0}, "AddInfosLabel");
  additionalInfos_ = Add<YORDlgEditor>({row + 1, 0}, "AdditionalInfosEditor", YORDlgEdtReadOnly | YORDlgEdtMultiline);
  additionalInfos_->SetVisibleTextWidth(kTextWidth);
  additionalInfos_->SetVisibleTextHeight(kInfoLines);
  SetGridRowResizable(row + 1);
}

void YORImportResultDlg::FillParametersAndFormulasList() {
  const Outcome& outcome = importServices_->GetOutcome();
  if (createdItems_) ListCreatedItems(outcome, *createdItems_);
  if (additionalInfos_) additionalInfos_->SetText(AdditionalInfosOn(outcome));
}

void YORImportResultDlg::OnYORImportResultDlgDiaOKNotification() {
  importServices_->ApplyAllModifications();
  // The dialog still sends to its father after this, so it relies on the destruction being
  // delayed.
  RequestDelayedDestruction();
  SendToFather(GetDiaOKNotification());
}

void YORImportResultDlg::OnYORImportResultDlgDiaCANCELNotification() {
  importServices_->RemoveAllCreatedFeatures();
  RequestDelayedDestruction();
  SendToFather(GetDiaCANCELNotification());
}
