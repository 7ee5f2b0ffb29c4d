#include "Quillbook/formula-dialog/YORHideShowCmds.h"

#include "Quillbook/host/knowledge/Automation.h"
#include "Quillbook/host/knowledge/KnowledgeObjects.h"
#include "Quillbook/host/knowledge/Relation.h"
#include "Quillbook/host/text/Catalog.h"

void YORHideShowParamCmd::BuildGraph() {
  constexpr YORMsgCatalog kTexts(ClassName());
  AwaitSelection<YORIRymParm>(kTexts("YORHideShowParamCmd.LongHelp"), Action(&YORHideShowParamCmd::Hide));
}

bool YORHideShowParamCmd::Hide() {
  for (const YORIRymParm_var& parameter : Selected<YORIRymParm>()) {
    if (const OrvelParameter_var automated = parameter) automated->SetHidden(!parameter->IsHidden());
    if (const YORIRedrawEvent_var node = parameter) node->RedrawNode();
  }
  return true;
}

void YORHideShowRelCmd::BuildGraph() {
  constexpr YORMsgCatalog kTexts(ClassName());
  AwaitSelection<YORIRymRelation, OrvelKnowledgeObject>(kTexts("YORHideShowRelCmd.LongHelp"),
                                                        Action(&YORHideShowRelCmd::Hide));
}

bool YORHideShowRelCmd::Hide() {
  for (const OrvelKnowledgeObject_var& object : Selected<OrvelKnowledgeObject>()) object->SetHidden(true);
  return true;
}
