#pragma once

#include "Quillbook/host/knowledge/SetOfEquations.h"
#include "Quillbook/host/toolkit.h"

// The solver's report on a set of equations and, on demand, the equations with a mark on those that do not hold.
class YORVudSoEResults : public YORDlgDialog {
  YOR_CLASS(YORVudSoEResults, YORDlgDialog)
  YOR_RESOURCES(YORVudSoEResults, YORDlgDialog)
  // The set may be null.
  explicit YORVudSoEResults(YORIRymSetOfEquations_var set);

  void Build();

 private:
  static constexpr YORMsgCatalog kTexts{"YORVudSoEResults"};

  void BuildDescription();
  void BuildConstraintList();
  void OnMoreNotification();

  const YORIRymSetOfEquations_var set_;

  // Null unless the set's errors option is on.
  YORDlgPushButton* moreButton_ = nullptr;
  YORDlgMultiList* constraintList_ = nullptr;
};
