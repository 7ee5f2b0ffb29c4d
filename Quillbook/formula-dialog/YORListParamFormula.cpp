// The list's widgets, its current row, and what the user does with it.
#include "Quillbook/formula-dialog/YORListParamFormula.h"

#include <algorithm>

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/core/YORPuxServices.h"
#include "Quillbook/formula-dialog/YORFormulaEditor.h"
#include "Quillbook/formula-dialog/YORParamInspectorFrame.h"
#include "Quillbook/host/commands/Application.h"
#include "Quillbook/host/documents/DocumentEvents.h"
#include "Quillbook/host/frame/Boxes.h"
#include "Quillbook/host/knowledge/Automation.h"
#include "Quillbook/host/knowledge/Publications.h"
#include "Quillbook/parameter-frames/YORModifyParamFrame.h"
#include "Quillbook/parameter-frames/YORRymParamStyles.h"
#include "Quillbook/relation-editors/YORVudFormulaEditorCmd.h"

namespace {

using Access = YORIRymParm::UserAccessMode;

// In the order of the titles set in BuildLines, which also takes the number of visible columns
// from here.
constexpr int kColumnWidths[] = {30, 7, 15, 4};
constexpr int kVisibleLines = 7;
constexpr int kNameWidth = 35;
constexpr YORRymStyle kValueStyle =
    YORRymNoRename | YORRymNoFormula | YORRymNoLabel | YORRymForceQuickFormula | YORRymWithSpinner;

bool IsActiveRule(const YORIRymRelationExp_var& relation) {
  return relation && relation->Type() && relation->Type()->IsKindOf(YORRymContext::RelationExpPgType()) &&
         relation->IsActive();
}

bool IsMaterial(const YORIRymParm_var& parameter) {
  return parameter.Object()->IsA() == "Material" || parameter->RelativeName(YORRym_GetFather(parameter)) ==
                                                        YORGetNlsString("YORMatMaterial", "MaterialParameterName");
}

bool IsRemoved(const YORISpecObject_var& feature) { return feature && feature->IsRemoved(); }

bool CanHide(const YORIRymParm_var& parameter) {
  const Access mode = parameter->GetUserAccessMode();
  // In User mode any parameter can be hidden, in Write mode only a material, and in other modes
  // none.
  return mode == Access::User || (mode == Access::Write && IsMaterial(parameter));
}

bool ConfirmDeletion(const YORIRymRelation_var& formula) {
  constexpr YORMsgCatalog kInspectorTexts = YORParamInspectorFrame::kTexts;
  return YORAskQuestion(kInspectorTexts("YORParamInspectorFrame.FormulaDeleteConfirmation_.Text", formula->Name()),
                        kInspectorTexts("YORParamInspectorFrame.DeleteConfirmation_.Title")) == YORAnswer::Yes;
}

}  // namespace

// rowsMemo_ is initialised from publisher_, as the argument has been moved from by then. This
// relies on publisher_ being declared before rowsMemo_ in the class.
YORListParamFormula::YORListParamFormula(YORDialog* father, YORParamInspectorFrame* inspector,
                                         YORFormulaEditor* formulaEditor, YORIParmPublisher_var publisher,
                                         const YORString& name, YORDlgStyle style)
    : YORDlgFrame(father, name, style),
      inspector_(inspector),
      formulaEditor_(formulaEditor),
      publisher_(std::move(publisher)),
      rowsMemo_(KeptRowsOf(publisher_)) {
  BuildLines();
  Add<YORDlgLabel>({1, 0}, "explanation");
  valueFrame_ = Add<YORDlgFrame>({2, 0}, "framep", YORDlgFraBare);
  SetGridRowResizable(0);
  SetGridColumnResizable(0);

  AddCallback(this, YORApplication::MainApplication(), YORRymParmServices::GetPartNumberModifNotification()->Name(),
              &YORListParamFormula::RecalculAndUpdate);
  AddCallback(this, YOREventBus::YOREventBusInstance(), YORVUDEventHideShowParameter::ClassName(),
              &YORListParamFormula::OnHideShowParameter);
}

void YORListParamFormula::BuildLines() {
  lines_ = Add<YORDlgMultiList>({0, 0}, "Selection", YORDlgLstMultiSelect | YORDlgLstEditable);
  lines_->SetColumnTitles({kTexts("YORListParamFormula.mp0_.Title"), kTexts("YORListParamFormula.mp1_.Title"),
                           kTexts("YORListParamFormula.mp2_.Title"), kTexts("YORListParamFormula.mp3_.Title")});
  for (int column = 0; const int width : kColumnWidths) lines_->SetColumnTextWidth(column++, width);
  lines_->SetVisibleColumnCount(std::size(kColumnWidths));
  lines_->SetVisibleTextHeight(kVisibleLines);
  menu_ = lines_->Add<YORDlgContextualMenu>("ContextualMultilist", YORDlgMenuPopUp);

  On(lines_, &YORListParamFormula::SelectParm);
  On(lines_, YORDlgMultiList::GetActivateNotification(), &YORListParamFormula::OpenEquationEditor);
  On(menu_, &YORListParamFormula::BuildContextualMenu);
}

void YORListParamFormula::Hide() { formulaEditor_->Hide(); }

void YORListParamFormula::Show() { formulaEditor_->Show(); }

void YORListParamFormula::RecalculAndUpdate() { inspector_->OnTypeFilter(); }

YORIRymParm_var YORListParamFormula::SourceOf(const YORIRymParm_var& parameter, const YORIParmPublisher_var& root) {
  if (!YORRym_IsTechno(parameter)) return parameter;
  const std::optional<YORTechnoInfos> infos = YORVudServices::GetInfosFromParmTechno(parameter, root);
  return infos ? infos->source : parameter;
}

// The current row

void YORListParamFormula::SetCurrent(int position) {
  if (lines_->HasLine(position - 1)) ShowLine(position - 1, YORNotify::Yes);
}

void YORListParamFormula::SetSelect(int line) {
  if (!lines_->HasLine(line)) return;
  ShowLine(line);
  // No notification is sent, so the row is made current directly. The value field is not switched
  // to it.
  InitParm(*rows_[line]);
}

void YORListParamFormula::ClearSelect() {
  lines_->ClearSelect();
  InitParm({});
}

// Only a parameter's first row names it, so that one comes to the top.
void YORListParamFormula::ShowLine(int line, YORNotify notify) {
  int top = line;
  while (top > 0 && rows_[top - 1]->parameter == rows_[line]->parameter) --top;
  lines_->SetSelectedLines({line}, notify);
  lines_->SetFirstVisibleLine(top);
}

void YORListParamFormula::SelectParm() {
  if (Selection() == 0) return;
  // A copy, so its handles stay valid if the list's rows are replaced while the calls below run.
  const Row row = *rows_[lines_->GetSelect()];
  if (IsRemoved(row.parameter)) return inspector_->ForgetRemoved(row.parameter);
  // Clicking the row of the current formula again has no effect, while another formula of the same
  // parameter goes on, as its relation differs.
  if (row.parameter == currentParameter_ && row.relation == currentFormula_) return;

  YOREditorContext::HighlightParameter(SourceOf(row.parameter, publisher_), /*emptyFirst=*/true);
  SetParm(row);
  // Sent last, so that the father finds the new row current when it asks.
  lines_->SendNotification(GetFather(), YORDlgMultiList::GetSelectNotification());
}

// Makes the row current, and shows its parameter in the fields.
void YORListParamFormula::SetParm(const Row& row) {
  if (valueField_) {
    valueField_->ChangeParm(row.parameter, /*updateDisplay=*/true);
  } else {
    valueField_ = new YORModifyParamFrame(valueFrame_, row.parameter, publisher_, kValueStyle, "NameValue",
                                          YORDlgFraBare, kNameWidth, /*editorStyle=*/0);
    valueField_->Build();
    valueFrame_->Attach4Sides(valueField_);
  }
  InitParm(row);
}

// Makes the row current, and follows its events. No relation but a formula ever becomes current.
void YORListParamFormula::InitParm(const Row& row) {
  // Moving between two rows of one parameter keeps its subscriptions. For another parameter, the
  // old callbacks have to go before the handle is overwritten, or the old one's events would still
  // reach this list.
  if (row.parameter != currentParameter_) {
    if (currentParameter_) RemoveSubscriberCallbacks(this, currentParameter_.get());
    currentParameter_ = row.parameter;
    for (const char* event : {YORIParmEvents::ValueChangeEvent(), YORIParmEvents::VisualizationChangeEvent()}) {
      AddCallback(this, currentParameter_.get(), event, &YORListParamFormula::OnParameterChange);
    }
    AddCallback(this, currentParameter_.get(), YORISpecObject::DeletionEvent(),
                &YORListParamFormula::OnParameterRemoved);
  }
  const YORIRymRelationExp_var relation = row.relation;
  // For a rule or no relation this passes null, and OpenEquationEditor then treats the parameter
  // as having no formula.
  AddAndRemoveCB(relation && relation->Type() == YORRymContext::RelationExpFctType() ? relation : nullptr);
}

// Removed by another command, or by a reaction to a change made here: it must not be acted on.
void YORListParamFormula::OnParameterRemoved() { inspector_->ForgetRemoved(currentParameter_); }

void YORListParamFormula::AddAndRemoveCB(const YORIRymRelationExp_var& formula) {
  // Update can pass the current formula in again, even from within that formula's own modification
  // event, so its callbacks are then left as they are.
  if (formula == currentFormula_) return;
  if (currentFormula_) RemoveSubscriberCallbacks(this, currentFormula_.get());
  currentFormula_ = formula;
  AddCallback(this, formula.get(), YORIRelationEvents::ModificationEvent(), &YORListParamFormula::Update);
  AddCallback(this, formula.get(), YORIRelationEvents::DeletionEvent(), &YORListParamFormula::RmDeleteCB);
}

// Formulas

bool YORListParamFormula::IsFormula(const YORIRymRelation_var& relation) {
  return relation && relation->Type() && relation->Type()->IsKindOf(YORRymContext::RelationExpFctType());
}

bool YORListParamFormula::MayHaveFormula(const YORIRymParm_var& parameter) {
  return parameter->GetUserAccessMode() == Access::Write || parameter->GetUserAccessMode() == Access::User;
}

bool YORListParamFormula::RefusesBecauseOfRule(const YORIRymParm_var& parameter, const YORIParmPublisher_var& root) {
  // The source is asked, since a rule may drive the published parameter rather than the one that
  // stands for it. An inactive rule does not refuse.
  const bool isRuled =
      std::ranges::any_of(SourceOf(parameter, root)->Relations(YORIRymParm::Role::Output), IsActiveRule);
  if (isRuled) Warn("YORListParamFormula.Warning_.Text");
  return isRuled;
}

void YORListParamFormula::Warn(std::string_view key) {
  YORShowWarning(kTexts(key), kTexts("YORListParamFormula.Warning_.Title"));
}

void YORListParamFormula::OpenEquationEditor() {
  // The access mode refuses silently, an active rule with a warning. The rule is only looked for
  // when there is no current formula, so an existing formula can be opened regardless.
  if (!currentParameter_ || !MayHaveFormula(currentParameter_)) return;
  if (!currentFormula_ && RefusesBecauseOfRule(currentParameter_, publisher_)) return;

  // An existing formula is edited under its own publisher, which need not be the list's; a new one
  // goes under the list's. The check for allowed changes is made on whichever it is.
  const YORIParmPublisher_var publisher = currentFormula_ ? currentFormula_->Publisher() : publisher_;
  if (YORPuxServices::DataManagementAllowsChanges(publisher)) {
    StartFormulaEditor(currentFormula_, publisher);
  } else {
    YORPuxServices::ShowMessageIfNotPDMSafeSavable(this,
                                                   YORGetNlsString("YORKnowledgeHaldenErrors", "ImpossibleCreate"));
  }
}

// The dialog's command shows it again when the editor ends.
YORVudFormulaEditorCmd* YORListParamFormula::StartFormulaEditor(YORIRymRelationExp_var formula,
                                                                const YORIParmPublisher_var& publisher) {
  Hide();
  if (YORApplication* application = YORApplication::MainApplication()) application->UpdateDisplay();
  YORApplicationFrame::SetBusyCursor();

  // Takes currentParameter_, so a parameter has to be current before this is called. Nothing in
  // this class keeps or deletes the command.
  auto* command = new YORVudFormulaEditorCmd(formula, currentParameter_, publisher);
  command->SetDialogToUpdate(this);
  return command;
}

void YORListParamFormula::DeleteFormula() {
  // Kept in a handle of its own, as currentFormula_ is cleared before the formula is removed.
  const YORIRymRelationExp_var formula = currentFormula_;
  if (!formula || !ConfirmDeletion(formula)) return;

  inspector_->ForgetActivityOf(formula);
  // Unsubscribes first, or the removal could call back into RmDeleteCB or Update halfway through.
  AddAndRemoveCB(nullptr);
  YOREditorContext::current_.SetRoot(publisher_);
  YOREditorContext::current_.RemoveFromCurrentRelSet(formula);
  RecalculAndUpdate();
}

// Hiding and showing parameters

void YORListParamFormula::BuildContextualMenu() {
  // The item is made anew each time, for its title depends on whether the current parameter is
  // hidden now. Where the parameter cannot be hidden, the menu stays without it.
  YORDiscard(hideShowItem_);
  if (!menu_->IsShown() || !currentParameter_ || !CanHide(currentParameter_)) return;

  hideShowItem_ = menu_->Add<YORDlgPushItem>("HideShowMenu");
  hideShowItem_->SetTitle(kTexts(currentParameter_->IsHidden() ? "YORListParamFormula.ShowMenu_.Title"
                                                               : "YORListParamFormula.HideMenu_.Title"));
  On(hideShowItem_.get(), &YORListParamFormula::OnHideShowParameterCtxt);
}

void YORListParamFormula::OnHideShowParameterCtxt() {
  YORListVal<YORIRymParm_var> selected;
  // A parameter with several selected rows is listed once for each, which merely sets the same
  // state again.
  for (const int line : lines_->GetSelectedLines()) selected.Append(rows_[line]->parameter);
  if (selected.IsEmpty()) return;

  // The first selected parameter decides for all: if it is hidden and the second is shown, both
  // end up shown.
  const bool hide = !selected.First()->IsHidden();
  {
    // While this is set, Update returns at once, and hide events only collect parameters in
    // leaving_. The inner block has to end before the Update below, which then writes the list
    // once for all of them; inside the block it would do nothing.
    const YORScopedValue once(updateDeferred_, true);
    for (const OrvelParameter_var& parameter : YOROnly<OrvelParameter>(selected)) parameter->SetHidden(hide);
  }
  Update();
  YORRedraw(YOREditorContext::current_.ParameterSet());
}

void YORListParamFormula::OnHideShowParameter(const YOREvent& event) {
  const auto* change = dynamic_cast<const YORVUDEventHideShowParameter*>(event.notification);
  // With all types shown, a row stays whether its parameter is hidden or not. Otherwise the
  // parameter leaves the list whichever way it changed, as the direction is not looked at.
  if (inspector_->ShowsAllTypes() || !change || !change->GetParameter()) return;
  leaving_.Insert(change->GetParameter());
  Update();
}
