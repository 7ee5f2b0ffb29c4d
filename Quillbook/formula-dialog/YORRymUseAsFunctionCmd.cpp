/*
 * Creates a user function from each selected relation that is an expression, names it after the
 * relation and enters its signature in the method dictionary.
 */
#include "Quillbook/formula-dialog/YORRymUseAsFunctionCmd.h"

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/formula-dialog/YORCurrentSelection.h"
#include "Quillbook/host/knowledge/Relation.h"
#include "Quillbook/host/knowledge/UserFunction.h"

namespace {

void UseAsFunction(const YORIRymRelationExp_var& relation) {
  const YORIRymExpressionFeature_var expression = relation;
  const YORIRymUserFunction_var function = expression ? expression->CreateFunction() : nullptr;
  // Covers a path without a relation as well as a relation that is no expression.
  if (!function) return;

  function->SetFunctionName(relation->Name());
  // The shared context moves to the relation's publisher before the function is added through it,
  // and is left there afterwards.
  YOREditorContext::current_.SetRoot(relation->Publisher());
  YOREditorContext::current_.AddToCurrentRelSet(function);
  if (const YORIRedrawEvent_var node = function) node->RedrawNode();
  if (const YORIRymSignature_var signature = function->GetSignature()) {
    signature->SetCategory(YORRymUserFunctionCategory);
    YORRymMethodDictionary::AddMethod(signature);
  }
}

}  // namespace

YORStatusChange YORRymUseAsFunctionCmd::Activate(YORCommand*, YORNotification*) {
  for (const YORPathElement& path : YORSelectedPaths()) UseAsFunction(path.Find<YORIRymRelationExp>());
  RequestDelayedDestruction();
  return YORStatusChange::Completed;
}
