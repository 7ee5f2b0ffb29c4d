#pragma once

#include "Quillbook/formula-dialog/YORSelectedObjectsCmd.h"
#include "Quillbook/host/frame/ApplicationFrame.h"
#include "Quillbook/host/toolkit/Lists.h"

// Lists what is hidden in the selected sets. OK shows the chosen objects again, and Apply edits the first of them.
// It ends without a dialog when nothing is hidden.
class YORHiddenObjectsCmd : public YORSelectedObjectsCmd {
  YOR_CLASS(YORHiddenObjectsCmd, YORSelectedObjectsCmd)
  YORStatusChange Cancel(YORCommand* from, YORNotification* notification) override;

 protected:
  using YORSelectedObjectsCmd::YORSelectedObjectsCmd;

  // The titles are the texts of the command's catalog whose keys start with `keyPrefix`.
  void OpenDialog(const YORString& name, YORDlgStyle style, const YORString& listName, const YORString& keyPrefix);

  // The state in which the user chooses from the list.
  YORDialogState* AddListState(const YORUnicodeString& prompt);

  void Collect(const YORBaseUnknown_var& set, const YORListValYORBaseUnknown_var& hidden);
  void DisplayCollected(const std::function<YORUnicodeString(const YORBaseUnknown_var&)>& nameOf);

 private:
  virtual void ShowAgain(const YORBaseUnknown_var& item) = 0;
  virtual bool IsEditable(const YORBaseUnknown_var& item) const = 0;

  bool OnOKShowNotif();
  bool OnApplyEditNotif();

  YORWeak<YORFrmDialog> dialog_;
  YORDlgSelectorList* list_ = nullptr;
  YORDialogAgent* cancelAgent_ = nullptr;
  YORListValYORBaseUnknown_var sets_;
  YORListValYORBaseUnknown_var hiddenItems_;  // one for each line of the list
};

// For parameter sets.
class YORParameterSetCmd : public YORHiddenObjectsCmd {
  YOR_CLASS(YORParameterSetCmd, YORHiddenObjectsCmd)
  YOR_RESOURCES(YORParameterSetCmd, YORHiddenObjectsCmd)
  YORParameterSetCmd() : YORHiddenObjectsCmd("ParameterSet", "ParamSetAgent") {}
  void BuildGraph() override;

 private:
  bool DisplayHiddenParameters();
  void ShowAgain(const YORBaseUnknown_var& item) override;
  bool IsEditable(const YORBaseUnknown_var& item) const override;
};

// For the sets of relations, macros and optimizations.
class YORRelationSetCmd : public YORHiddenObjectsCmd {
  YOR_CLASS(YORRelationSetCmd, YORHiddenObjectsCmd)
  YOR_RESOURCES(YORRelationSetCmd, YORHiddenObjectsCmd)
  YORRelationSetCmd() : YORHiddenObjectsCmd("RelationSet", "RelSetAgent") {}
  void BuildGraph() override;

 private:
  bool DisplayHiddenRelations();
  void ShowAgain(const YORBaseUnknown_var& item) override;
  bool IsEditable(const YORBaseUnknown_var& item) const override;
};
