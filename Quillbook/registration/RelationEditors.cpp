/*
 * Registers the commands of the relation editors, then ties an edit extension to the law type and
 * an icon extension to RelationExpEqu.
 */
#include "Quillbook/host/component/Dictionary.h"
#include "Quillbook/relation-editors/YORMeskEditorCmd.h"
#include "Quillbook/relation-editors/YORQuickReplaceCmd.h"
#include "Quillbook/relation-editors/YORVudFormulaEditorCmd.h"
#include "Quillbook/relation-editors/YORVudLawCmd.h"
#include "Quillbook/relation-editors/YORVudLawEditorCmd.h"
#include "Quillbook/relation-editors/YORVudRuleCheckEditorCmd.h"
#include "Quillbook/relation-editors/YORVudSOEIcon.h"

YOR_REGISTER_COMMAND(YORMeskEditorCmd);
YOR_REGISTER_COMMAND(YORQuickFormulaCmd);
YOR_REGISTER_COMMAND(YORQuickReplaceCmd);
YOR_REGISTER_COMMAND(YORVudFormulaEditorCmd);
YOR_REGISTER_COMMAND(YORVudLawCmd);
YOR_REGISTER_COMMAND(YORVudLawEditorCmd);
YOR_REGISTER_COMMAND(YORVudRuleCheckEditorCmd);

// Serves the one type RymLaw. Its base is YORExtIEdit, where the icon class below names
// YORBaseUnknown.
YOR_REGISTER_CLASS(YORLawEdit, DataExtension, YORExtIEdit, "RymLaw");
YOR_REGISTER_TIE(YORLawEdit, YORIEdit);

YOR_REGISTER_CLASS(YORVudSOEIcon, CodeExtension, YORBaseUnknown, "RelationExpEqu");
YOR_REGISTER_TIE(YORVudSOEIcon, YORIIcon);
