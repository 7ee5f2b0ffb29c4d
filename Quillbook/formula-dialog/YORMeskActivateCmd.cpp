/*
 * Switches each selected object between active and inactive. BuildGraph waits for a selection of
 * activable objects, and DoAction then runs Toggle on them one at a time, redrawing and updating
 * the geometry after each.
 */
#include "Quillbook/formula-dialog/YORMeskActivateCmd.h"

#include "Quillbook/core/YOREditorContext.h"
#include "Quillbook/host/knowledge/Errors.h"
#include "Quillbook/host/knowledge/Relation.h"
#include "Quillbook/host/knowledge/RelationAutomation.h"
#include "Quillbook/host/text/Catalog.h"

namespace {

void Toggle(const YORIVudActivable_var& activable) {
  if (!activable->IsActive()) {
    const YORErrorScope errors;
    activable->Activate();
  } else if (!activable.Answers<OrvelRelation>()) {
    // Relations don't come here but take the branch below, which deactivates them through their
    // OrvelKnowledgeActivableObject interface and does nothing if they lack it.
    activable->Deactivate();
  } else if (const OrvelKnowledgeActivableObject_var automated = activable) {
    automated->Deactivate();
  }
}

}  // namespace

void YORMeskActivateCmd::BuildGraph() {
  constexpr YORMsgCatalog kTexts(ClassName());
  AwaitSelection<YORIVudActivable>(kTexts("YORMeskActivateCmd.LongHelp"), Action(&YORMeskActivateCmd::DoAction));
}

bool YORMeskActivateCmd::DoAction() {
  for (const YORIVudActivable_var& activable : Selected<YORIVudActivable>()) {
    Toggle(activable);
    YORRedraw(activable);
    YOREditorContext::current_.GeometricUpdate();
  }
  return true;
}
