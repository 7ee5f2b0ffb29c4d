#pragma once

#include <functional>

#include "Quillbook/relation-editors/YORVudRelationEditorCmd.h"

// Creates or edits the formula of a parameter.
class YORVudFormulaEditorCmd : public YORVudRelationEditorCmd {
  YOR_CLASS(YORVudFormulaEditorCmd, YORVudRelationEditorCmd)
  YOR_RESOURCES(YORVudFormulaEditorCmd, YORVudRelationEditorCmd)
  // A null formula stands for a new one, a null parameter for the formula's output, and a null publisher for the
  // formula's root. `father` is the dialog's parent in a host without a main window.
  YORVudFormulaEditorCmd(const YORIRymRelationExp_var& formula, YORIRymParm_var parameter,
                         YORIParmPublisher_var publisher, bool appends = true, YORDialog* father = nullptr);

  // On the selected parameter or formula. The argument points to a YORString; when it is null, the header's text is
  // taken. It may hold a position among the parameter's DeactivatedFormulasOf.
  explicit YORVudFormulaEditorCmd(void* argument);

  // Without a list to update, the editor context lists its parameters afresh.
  ~YORVudFormulaEditorCmd() override;

  // The user's other formulas beside the one that drives the parameter, in the order in which menus number them.
  static YORListVal<YORIRymRelationExp_var> DeactivatedFormulasOf(const YORIRymParm_var& parameter);

  // After OK the list, if it is still there, is told to RecalculAndUpdate.
  template <class List>
  void SetDialogToUpdate(List* list) {
    updateList_ = [list = YORWeak<List>(list)] {
      if (list) list->RecalculAndUpdate();
    };
  }

  // Whether the geometry is updated after OK, as it is by default.
  void SetUpdateMode(bool updates);

  void BuildDialog() override;
  bool OnOK() override;

 private:
  bool FindOutput();
  bool ReplaceOrphan();
  void ReportMissingOutput() const;
  bool TakeSelection(const YORString& argument);
  void ChooseFormula(const YORString& argument);
  bool CreateFormula(YORIRymRelationFactory& factory);
  void ShowDialog(YORDialog* parent);

  YORIRymParm_var parameter_;
  YORIParmPublisher_var publisher_;
  YORWeak<YORDialog> father_;
  std::function<void()> updateList_;
  bool updateMode_ = true;
};
