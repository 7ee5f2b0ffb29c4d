/*
 * Answers an editor command for the leaf of the activated path and its publisher, or null when the
 * leaf is not of the formula type or is temporarily broken.
 */
#include "Quillbook/document-integration/YORRelExpEdit.h"

#include "Quillbook/host/features/Instance.h"
#include "Quillbook/relation-editors/YORVudFormulaEditorCmd.h"

YORCommand* YORRelExpEdit::Activate(const YORPathElement& path) {
  const YORIRymRelationExp_var formula = path.Leaf();
  const bool isFormula = formula && formula->Type()->IsKindOf(YORRymContext::RelationExpFctType());
  if (!isFormula || YORVudServices::IsTemporarilyBroken(formula)) return nullptr;
  return new YORVudFormulaEditorCmd(formula, nullptr, formula->Publisher());
}
