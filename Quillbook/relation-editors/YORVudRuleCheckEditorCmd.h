#pragma once

#include "Quillbook/relation-editors/YORVudNamedRelationEditorCmd.h"

// Creates or edits a rule, a check or a set of equations, or edits a constraint satisfaction. Meanwhile the header that
// creates relations of its kind is unavailable.
class YORVudRuleCheckEditorCmd : public YORVudNamedRelationEditorCmd {
  YOR_CLASS(YORVudRuleCheckEditorCmd, YORVudRelationEditorCmd)
  static constexpr const char* kName = "RuleCheckEditorCmd";

  static constexpr const char* kRuleKind = "Program";
  static constexpr const char* kCheckKind = "Check";
  static constexpr const char* kEquationsKind = "Equations";
  static constexpr const char* kConstraintSatisfactionKind = "ConstraintSatisfaction";

  // A null relation stands for a new one; for a kind that it cannot create, the command raises as it starts.
  YORVudRuleCheckEditorCmd(YORVudEditorDlg* dialog, YORString commandName, YORIRymRelationExp_var relation,
                           bool appends, YORString kind, YORUnicodeString name = {}, YORUnicodeString comment = {},
                           YORBehavior behavior = YORDlgEngDefault, YORCommandMode mode = YORCommandMode::Shared);

  // On the selected rule or check.
  YORVudRuleCheckEditorCmd() : YORVudRuleCheckEditorCmd(kRuleKind) {}

  void BuildGraph() override;
  void BuildDialog() override;
  YORStatusChange Cancel(YORCommand* from, YORNotification* notification) override;

 protected:
  // On the selected relation, which is of that kind.
  explicit YORVudRuleCheckEditorCmd(YORString kind);

 private:
  YORIRymRelationExp_var CreateRelation() const;
  YORVudEditorDlg* CreateDialog() const;

  YORString kind_;
  YORString disabledHeader_;
};
