/*
 * Fits the general wizard to one relation type, which picks the edition context once, at
 * construction, and is then kept to fill the keyword and operator lists.
 */
#include "Quillbook/expression-editor/YORVudRuleCheckWizard.h"

using namespace YORRymContext;

namespace {

constexpr int kKeywordsLine = 1;

bool HasKeywords(const YORIRymType_var& type) {
  return type == RelationExpPgType() || type == LawType() || type == ActionType() || type == RelationExpCtrType();
}

}  // namespace

// The base is built first, so the context is computed before relationType is moved from.
YORVudRuleCheckWizard::YORVudRuleCheckWizard(YORDialog* father, YORIRymType_var relationType)
    : YORVudWizard(father, ComputeEditionContext(relationType)), relationType_(std::move(relationType)) {
  // A set of equations gets no keywords category, as HasKeywords leaves it out.
  if (HasKeywords(relationType_)) InsertCategory(kKeywordsLine, kTexts(kKeywordsCategory), "YORPackageMethodKeywords");
}

// By the very type: a law is a kind of rule, yet may call only what a check may.
WizardEditionContext YORVudRuleCheckWizard::ComputeEditionContext(const YORIRymType_var& relationType) {
  // Types not named here, RelationExpCtrType among them, fall through to Check.
  if (relationType == RelationExpPgType()) return WizardEditionContext::Rule;
  if (relationType == RelationExpEquType()) return WizardEditionContext::SetOfEquations;
  if (relationType == ActionType()) return WizardEditionContext::Action;
  return WizardEditionContext::Check;
}

void YORVudRuleCheckWizard::FillKeywordsList() { Fill(YORVudServices::FillKeywordsList(relationType_), memberList_); }

void YORVudRuleCheckWizard::FillOperatorsList() { Fill(YORVudServices::FillOperatorsList(relationType_), memberList_); }
