#include "Quillbook/host/component/Dictionary.h"
#include "Quillbook/tools/YORKnowledgeDebugDialog.h"

YOR_REGISTER_COMMAND(YORKnowledgeDebugDialog);

YOR_REGISTER_CLASS(YORVudRecursiveTimerVisitor, Component, YORIVisitor, YORNoLateType);
YOR_REGISTER_BOA(YORVudRecursiveTimerVisitor, YORIVisitor);
