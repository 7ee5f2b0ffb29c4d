/*
 * Settles which parameter and which formula are to be edited, then runs the dialog on them. Each
 * constructor fills parameter_ and, where a formula is found, relation_: one from its arguments,
 * the other from the current selection. If that fails, the command asks for its own delayed
 * destruction. BuildDialog completes the publisher, creates a formula when relation_ is still
 * null, and shows the dialog only once factory, formula, parser and parent window are all there.
 * OnOK leaves the main work to the base class and then runs updateList_, if one was set.
 */
#include "Quillbook/relation-editors/YORVudFormulaEditorCmd.h"

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/core/YORSelectedParameter.h"
#include "Quillbook/host/frame/DelayedMessages.h"
#include "Quillbook/host/frame/Header.h"
#include "Quillbook/relation-editors/YORVudFormulaEditorDlg.h"

namespace {

constexpr const char* kName = "FormulaEditorCmd";
constexpr const char* kLostBody = "????";
constexpr YORDlgStyle kDialogStyle = YORDlgWndButtonsBelow | YORDlgWndPlainBorder | YORDlgWndHelp | YORDlgWndOKCancel;

bool IsFormula(const YORIRymRelation_var& relation) {
  return relation && relation->Type() == YORRymContext::RelationExpFctType();
}

bool IsUsers(const YORIRymRelation_var& relation) { return relation->GetState() == YORIRymNaming::State::User; }

// Null when it has none.
YORIRymParm_var OutputOf(const YORIRymRelation_var& formula) {
  // The test for null lets FindOutput ask before any formula exists; the answer is then an empty
  // list, and so a null output.
  const YORListVal<YORIRymParm_var> outputs = formula ? formula->Outputs() : YORListVal<YORIRymParm_var>();
  return outputs.IsEmpty() ? nullptr : outputs.First();
}

YORIRymRelationExp_var NewFormula(YORIRymRelationFactory& factory, const YORIRymParm_var& output,
                                  const YORUnicodeString& text) {
  const YORIRymRelationExp_var formula = factory.CreateFormula({}, output, {.text = text});
  if (formula) formula->SetSynchronous(YORVudServices::GetRelationSynchronizationSetting());
  return formula;
}

// In a box of their own, rather than in the panel of messages.
void ReportCreationErrors() {
  // The mode is a static setting, so it is switched back as soon as the errors are out. Left on,
  // it would also apply to later messages that have nothing to do with this creation.
  YORDelayedMsgCmd::SetNoMultiMsgPanelMode(true);
  YORDovErrorManager::Instance()->Clear<YORDovSLCreationError>(YORErrorDisposal::Report);
  YORDelayedMsgCmd::SetNoMultiMsgPanelMode(false);
}

}  // namespace

YORVudFormulaEditorCmd::YORVudFormulaEditorCmd(const YORIRymRelationExp_var& formula, YORIRymParm_var parameter,
                                               YORIParmPublisher_var publisher, bool appends, YORDialog* father)
    : YORVudRelationEditorCmd(nullptr, kName, formula, appends),
      parameter_(std::move(parameter)),
      publisher_(std::move(publisher)),
      father_(father) {
  // Destruction is only requested, never carried out here, since the object is still under
  // construction and the caller is about to receive its pointer.
  if (FindOutput()) return;
  ReportMissingOutput();
  RequestDelayedDestruction();
}

YORVudFormulaEditorCmd::YORVudFormulaEditorCmd(void* argument)
    : YORVudRelationEditorCmd(nullptr, kName, nullptr, /*appends=*/true) {
  const auto* text = static_cast<const YORString*>(argument);
  if (!TakeSelection(text ? *text : YORCommandHeader::GetCurrentArgument())) RequestDelayedDestruction();
}

YORVudFormulaEditorCmd::~YORVudFormulaEditorCmd() {
  if (!updateList_) YOREditorContext::current_.UpdateLiterals(nullptr, /*add=*/true);
}

void YORVudFormulaEditorCmd::SetUpdateMode(bool updates) {
  updateMode_ = updates;
  // The call may come before or after the dialog exists. The value is kept in updateMode_ as well,
  // and ShowDialog passes it on.
  if (YORVudEditorDlg* dialog = EditorDialog()) dialog->SetUpdateMode(updates);
}

// What is to be edited

bool YORVudFormulaEditorCmd::FindOutput() {
  const YORIRymParm_var output = OutputOf(relation_);
  if (!parameter_) parameter_ = output;
  // True for a parameter without a formula, for a formula with an output, and for an orphan that
  // could be replaced. If neither the arguments nor the formula give a parameter, the formula is
  // left untouched, because the first operand already fails.
  return parameter_ && (!relation_ || output || ReplaceOrphan());
}

// A formula that has lost its output gives way to a new one for the parameter.
bool YORVudFormulaEditorCmd::ReplaceOrphan() {
  const YORIRymRelationFactory_var factory = YORRymParmServices::GetFactory(publisher_);
  const YORIRymRelationExp_var replacement = factory ? NewFormula(*factory, parameter_, kLostBody) : nullptr;
  if (!replacement) return false;
  // The orphan is removed only once its replacement exists, so that a failed creation leaves it
  // where it was.
  RemoveRelation();
  AdoptNewRelation(replacement);
  return true;
}

void YORVudFormulaEditorCmd::ReportMissingOutput() const {
  // FindOutput also fails when there is no formula at all; there is then no name to put into the
  // message.
  if (!relation_ || !publisher_.Answers<YORISpecObject>()) return;
  YORRymValueServices::AddDelayedMessage(YORRym_GetFeatContainer(publisher_), relation_->Name(), kTexts("OutNull"),
                                         kTexts("OutNullHd"), "I");
}

bool YORVudFormulaEditorCmd::TakeSelection(const YORString& argument) {
  YORFrmEditor* editor = YORFrmEditor::GetCurrentEditor();
  if (!editor) return false;
  // The first path that leads to a parameter or a formula decides, and paths that lead to neither
  // are passed over. The parameter is tried first, so it wins when a path offers both.
  for (const YORPathElement& path : editor->GetCSO()->Elements()) {
    parameter_ = YORSelectedParameterOn(path);
    if (parameter_) {
      ChooseFormula(argument);
      return true;
    }
    if (const YORIRymRelationExp_var selected = path.Find<YORIRymRelationExp>()) {
      // A selected relation of another type ends the search at once, even if a later path would
      // lead to a parameter.
      if (!selected->Type()->IsKindOf(YORRymContext::RelationExpFctType())) return false;
      relation_ = selected;
      relationExists_ = true;
      parameter_ = OutputOf(selected);
      // A formula without an output is refused here, as ReplaceOrphan serves only the other
      // constructor.
      return static_cast<bool>(parameter_);
    }
  }
  return false;
}

void YORVudFormulaEditorCmd::ChooseFormula(const YORString& argument) {
  int position = 0;
  for (const YORIRymRelationExp_var& formula : DeactivatedFormulasOf(parameter_)) {
    // Positions count from 1 and are compared as text. With two formulas and the argument "2", the
    // first pass compares with "1" and goes on, and the second matches and takes the second
    // formula. "0" or "3" matches nothing, and the driving formula is tried instead.
    if (argument != std::to_string(++position)) continue;
    relation_ = formula;
    return;
  }
  // Without a driving formula relation_ stays null, which later makes BuildDialog create one.
  if (!IsFormula(parameter_->DrivingRelation())) return;
  relation_ = parameter_->DrivingRelation();
  relationExists_ = true;
}

YORListVal<YORIRymRelationExp_var> YORVudFormulaEditorCmd::DeactivatedFormulasOf(const YORIRymParm_var& parameter) {
  const YORIRymRelation_var driver = parameter->DrivingRelation();
  // While a formula in another state than User drives the parameter, no alternatives are offered.
  // A parameter without a driver gets past this test, because IsFormula is false for null.
  if (IsFormula(driver) && !IsUsers(driver)) return {};
  auto formulas = YOROnly<YORIRymRelationExp>(parameter->Relations(YORIRymParm::Role::Output));
  formulas.RemoveIf(
      [&](const YORIRymRelation_var& each) { return each == driver || !IsFormula(each) || !IsUsers(each); });
  return formulas;
}

// The dialog

void YORVudFormulaEditorCmd::BuildDialog() {
  if (!publisher_) {
    // A new formula has no publisher to offer, so null is passed, and the root that the context
    // then gives is used.
    YOREditorContext::current_.SetRoot(relation_ ? relation_->Publisher() : nullptr);
    publisher_ = YOREditorContext::current_.GetRoot();
  }
  const YORIRymRelationFactory_var factory = YORRymParmServices::GetFactory(publisher_);
  YORDialog* parent = YORMainWindow(father_);
  // The order matters, as each operand is evaluated only if those before it hold: a formula is
  // created only with a factory and when none was found, and the parser only once there is a
  // formula.
  const bool isReady = factory && (relation_ || CreateFormula(*factory)) && CreateParser(publisher_) && parent;
  if (!isReady) return RequestDelayedDestruction();
  ShowDialog(parent);
  YORVudRelationEditorCmd::BuildDialog();
}

bool YORVudFormulaEditorCmd::CreateFormula(YORIRymRelationFactory& factory) {
  // Only a creation error counts as a failure and makes BuildDialog give up. An evaluation error
  // is dropped, and the method still returns true.
  YORErrorScope scope;
  AdoptNewRelation(NewFormula(factory, parameter_, {}));
  const bool failed = !scope.Errors<YORDovSLCreationError>().IsEmpty();
  if (failed) ReportCreationErrors();
  // That the empty body cannot be evaluated is no news.
  if (failed || !scope.Errors<YORDovEvaluationError>().IsEmpty()) scope.SetDisposal(YORErrorDisposal::Drop);
  return !failed;
}

void YORVudFormulaEditorCmd::ShowDialog(YORDialog* parent) {
  using Mode = YORVudEditorDlg::IncrementalMode;
  auto* dialog = new YORVudFormulaEditorDlg(parent, "FormulaEditorDlg", parameter_, parser_.get(), publisher_,
                                            kDialogStyle, forcesIncremental_ ? Mode::On : Mode::AsPreferred);
  AdoptDialog(dialog);
  dialog->SetRelation(relation_);
  dialog->SetBehaviourOnEmptyText(true);
  dialog->Build();
  dialog->SetUpdateMode(updateMode_);
  dialog->Show();
}

bool YORVudFormulaEditorCmd::OnOK() {
  // The context is shared, and its root may have changed while the dialog was open, so it is set
  // again before the base class acts on OK.
  YOREditorContext::current_.SetRoot(publisher_);
  YORVudRelationEditorCmd::OnOK();
  // Last, so that the list recalculates from what the base class has done on OK.
  if (updateList_) updateList_();
  return true;
}
