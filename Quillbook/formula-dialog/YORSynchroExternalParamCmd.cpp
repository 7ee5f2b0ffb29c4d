/*
 * Waits for a selection of parameters, synchronizes and redraws them, and then ends, since
 * AwaitSelection goes to kEnd unless told otherwise.
 */
#include "Quillbook/formula-dialog/YORSynchroExternalParamCmd.h"

#include "Quillbook/host/documents/ExternalLink.h"
#include "Quillbook/host/knowledge/Parameter.h"
#include "Quillbook/host/text/Catalog.h"

void YORSynchroExternalParamCmd::BuildGraph() {
  constexpr YORMsgCatalog kTexts(ClassName());
  AwaitSelection<YORIRymParm>(kTexts("YORSynchroExternalParamCmd.LongHelp"),
                              Action(&YORSynchroExternalParamCmd::Synchronize));
}

bool YORSynchroExternalParamCmd::Synchronize() {
  for (const YORIRymParm_var& parameter : Selected<YORIRymParm>()) {
    // A parameter without the synchronize interface is passed over here, but its node is still
    // redrawn if it has one.
    if (const YORISynchronize_var link = parameter) link->Synchronize();
    if (const YORIRedrawEvent_var node = parameter) node->RedrawNode();
  }
  return true;
}
