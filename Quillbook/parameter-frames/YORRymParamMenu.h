#pragma once

#include <functional>

#include "Quillbook/host/knowledge/Relation.h"
#include "Quillbook/parameter-frames/YORRymMenuItems.h"

class YORRymParamEditors;
class YORRymParamFrame;

// The contextual menu of a parameter frame: it is filled at each showing with what the frame says is available.
// The items that open an editor or a dialog leave that to YORRymParamEditors.
class YORRymParamMenu {
 public:
  YORRymParamMenu(YORRymParamFrame& frame, YORRymParamEditors& editors);

  // Makes the menu of a new value control.
  void HangOn(YORDialog& valueControl);

 private:
  struct Formulas {
    YORIRymRelation_var current;  // may be a relation of another kind
    YORListVal<YORIRymRelationExp_var> deactivated;
  };

  void BuildContextualMenu(YORCommand* sender, YORNotification*, void*);
  void Fill(YORDlgMenu& menu);
  void AddDriverItems(YORDlgMenu& menu);
  Formulas FindFormulas() const;
  void AddFormulaItems(YORDlgMenu& menu);
  void AddDeactivatedFormulaItems(YORDlgMenu& menu, const Formulas& formulas);
  // A deactivated formula is offered for activation only while nothing else drives the parameter.
  enum class Switch { None, Activate, Deactivate };
  void AddFormulaActions(YORDlgMenu& menu, const YORIRymRelationExp_var& formula, Switch offered, bool withDeletion);
  void AddToleranceItems(YORDlgMenu& menu);
  void AddMeasureItems(YORDlgMenu& menu);
  void AddMultipleValuesItems(YORDlgMenu& menu);
  void AddRangeItems(YORDlgMenu& menu);
  void AddStateItems(YORDlgMenu& menu);

  // The frame is told before the action runs, and may show another parameter by then.
  YORDlgPushItem& AddItem(YORDlgMenu& menu, const YORUnicodeString& title, std::function<void()> action,
                          const YORString& name = {});

  void OnSubmenuActivate(const YORIRymRelation_var& formula);
  void OnSubmenuDeactivate(const YORIRymRelation_var& formula);
  void OnSubmenuDeleteFormula(const YORIRymRelation_var& formula);
  void OnMeasureRemoveLink();
  void OnSubmenuDissociate();
  void OnSubmenuSuppressTolerance();
  void OnSubmenuSuppressListOfValues();
  void OnSubmenuSuppressRange();
  void SuppressRange(YORValueOptions& options);
  void OnSubmenuLockParameter();
  void OnSubmenuHideShowParameter();
  void OnSubmenuUnset();

  const YORIRymParm_var& Parameter() const;

  YORRymParamFrame& frame_;
  YORRymParamEditors& editors_;
  YORRymMenuItems items_;
  YORWeak<YORDlgContextualMenu> contextualMenu_;
};
