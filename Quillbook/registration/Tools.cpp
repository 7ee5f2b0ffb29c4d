/*
 * Registers three tool commands, a visitor and the cut-and-paste extension of vudVBScript.
 */
#include "Quillbook/host/component/Dictionary.h"
#include "Quillbook/tools/YORKnowledgeDebugDialog.h"
#include "Quillbook/tools/YORPuxCommentURLDlg.h"
#include "Quillbook/tools/YORPuxRunVBScriptCmd.h"
#include "Quillbook/tools/YORVudVBScriptCCP.h"

YOR_REGISTER_COMMAND(YORKnowledgeDebugDialog);
YOR_REGISTER_COMMAND(YORPuxCommentURLDlg);
YOR_REGISTER_COMMAND(YORPuxRunVBScriptCmd);

// The visitor has the interface itself as its base and is bound by the BOA macro, where
// YORVudVBScriptCCP uses a tie.
YOR_REGISTER_CLASS(YORVudRecursiveTimerVisitor, Component, YORIVisitor, YORNoLateType);
YOR_REGISTER_BOA(YORVudRecursiveTimerVisitor, YORIVisitor);

YOR_REGISTER_CLASS(YORVudVBScriptCCP, CodeExtension, ObjectCCP_SPEC, "vudVBScript");
YOR_REGISTER_TIE(YORVudVBScriptCCP, YORICutAndPastable);
