#pragma once

#include "Quillbook/expression-editor/YORVudWizard.h"

// The dictionary for a relation that is no formula. It offers what a body of that type may contain.
class YORVudRuleCheckWizard : public YORVudWizard {
  YOR_CLASS(YORVudRuleCheckWizard, YORVudWizard)
  YORVudRuleCheckWizard(YORDialog* father, YORIRymType_var relationType);

 protected:
  void FillKeywordsList() override;
  void FillOperatorsList() override;

 private:
  static WizardEditionContext ComputeEditionContext(const YORIRymType_var& relationType);

  YORIRymType_var relationType_;
};
