#pragma once

#include "Quillbook/host/commands/Command.h"
#include "Quillbook/host/knowledge/Relation.h"

// Acts once on the selected formula, or on a formula of the selected parameter: the deactivated one whose number is
// the header's argument, or without an argument the one that drives it.
class YORVudSelectedFormulaCmd : public YORCommand {
  YOR_CLASS(YORVudSelectedFormulaCmd, YORCommand)
  YORStatusChange Activate(YORCommand* from, YORNotification* notification) override;

 protected:
  explicit YORVudSelectedFormulaCmd(YORString name);

 private:
  virtual void ActOn(const YORIRymRelationExp_var& formula) = 0;

  YORIRymRelationExp_var formula_;
};

class YORVudActivateFormulaCmd : public YORVudSelectedFormulaCmd {
  YOR_CLASS(YORVudActivateFormulaCmd, YORVudSelectedFormulaCmd)
  YOR_RESOURCES(YORVudActivateFormulaCmd, YORVudSelectedFormulaCmd)
  YORVudActivateFormulaCmd() : YORVudSelectedFormulaCmd("FormulaActivateCmd") {}

 private:
  void ActOn(const YORIRymRelationExp_var& formula) override { formula->Activate(); }
};

class YORVudDeactivateFormulaCmd : public YORVudSelectedFormulaCmd {
  YOR_CLASS(YORVudDeactivateFormulaCmd, YORVudSelectedFormulaCmd)
  YOR_RESOURCES(YORVudDeactivateFormulaCmd, YORVudSelectedFormulaCmd)
  YORVudDeactivateFormulaCmd() : YORVudSelectedFormulaCmd("FormulaDeactivateCmd") {}

 private:
  void ActOn(const YORIRymRelationExp_var& formula) override { formula->Deactivate(); }
};

class YORVudDeleteFormulaCmd : public YORVudSelectedFormulaCmd {
  YOR_CLASS(YORVudDeleteFormulaCmd, YORVudSelectedFormulaCmd)
  YOR_RESOURCES(YORVudDeleteFormulaCmd, YORVudSelectedFormulaCmd)
  YORVudDeleteFormulaCmd() : YORVudSelectedFormulaCmd("FormulaDeleteCmd") {}

 private:
  void ActOn(const YORIRymRelationExp_var& formula) override;
};
