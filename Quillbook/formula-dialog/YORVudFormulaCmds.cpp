/*
 * Picks one formula when the command is constructed and acts on it once at activation, through the
 * ActOn of the derived command. With no formula found, activation only asks for the command's
 * destruction.
 */
#include "Quillbook/formula-dialog/YORVudFormulaCmds.h"

#include "Quillbook/formula-dialog/YORCurrentSelection.h"
#include "Quillbook/host/frame/Header.h"
#include "Quillbook/relation-editors/YORVudFormulaEditorCmd.h"

namespace {

// A number that no longer names a formula means none, least of all the one that drives the parameter.
YORIRymRelationExp_var FormulaOf(const YORIRymParm_var& parameter, const YORString& number) {
  if (!parameter) return nullptr;
  if (number.empty()) {
    const YORIRymRelationExp_var driver = parameter->DrivingRelation();
    return driver && driver->Type() == YORRymContext::RelationExpFctType() ? driver : nullptr;
  }
  const YORListVal<YORIRymRelationExp_var> formulas = YORVudFormulaEditorCmd::DeactivatedFormulasOf(parameter);
  for (int position = 1; position <= formulas.Size(); ++position) {
    // Positions count from 1 and are compared as text: "2" gives formulas[2], while "0", "02" or a
    // number past the end gives none.
    if (number == std::to_string(position)) return formulas[position];
  }
  return nullptr;
}

YORIRymRelationExp_var SelectedFormula() {
  for (const YORPathElement& path : YORSelectedPaths()) {
    if (const YORIParmSelector_var selector = path.Find<YORIParmSelector>()) {
      return FormulaOf(selector->GetSelectedParameter(), YORCommandHeader::GetCurrentArgument());
    }
    if (const YORIRymRelationExp_var relation = path.Find<YORIRymRelationExp>()) {
      const bool isFormula = relation->Type()->IsKindOf(YORRymContext::RelationExpFctType());
      // The first path with a selector or a relation settles the answer, even when that is null;
      // later paths are not tried. A formula without parameters is refused.
      return isFormula && !relation->Parameters().IsEmpty() ? relation : nullptr;
    }
  }
  return nullptr;
}

}  // namespace

YORVudSelectedFormulaCmd::YORVudSelectedFormulaCmd(YORString name)
    : YORCommand(std::move(name), YORCommandMode::Exclusive), formula_(SelectedFormula()) {}

YORStatusChange YORVudSelectedFormulaCmd::Activate(YORCommand*, YORNotification*) {
  if (formula_) ActOn(formula_);
  RequestDelayedDestruction();
  return YORStatusChange::Completed;
}

void YORVudDeleteFormulaCmd::ActOn(const YORIRymRelationExp_var& formula) {
  // A formula without a father is left alone.
  if (YORRym_GetFather(formula)) YORISpecObject_var(formula)->Remove();
}
