/*
 * Registers the commands of the formula dialog and the contextual sub-menus of several object
 * types, through macros at namespace scope and with no function to call. A command needs one
 * registration. A sub-menu class needs two: one that names its base and the types it extends, and
 * a tie that pairs it with YORIContextualSubMenu. The type names are plain strings, so the
 * compiler does not notice a misspelt one.
 */
#include "Quillbook/formula-dialog/YORHiddenObjectsCmds.h"
#include "Quillbook/formula-dialog/YORHideShowCmds.h"
#include "Quillbook/formula-dialog/YORMeskActivateCmd.h"
#include "Quillbook/formula-dialog/YORMeskSubMenu.h"
#include "Quillbook/formula-dialog/YORParamEditorCmd.h"
#include "Quillbook/formula-dialog/YORParamSubMenu.h"
#include "Quillbook/formula-dialog/YORPuxAddSetCmds.h"
#include "Quillbook/formula-dialog/YORPuxParamLockCmd.h"
#include "Quillbook/formula-dialog/YORPuxRelReorderCmd.h"
#include "Quillbook/formula-dialog/YORPuxRelationUpgradeCmd.h"
#include "Quillbook/formula-dialog/YORPuxReorderCmd.h"
#include "Quillbook/formula-dialog/YORPuxTestInstanceCmd.h"
#include "Quillbook/formula-dialog/YORRymRenameCmd.h"
#include "Quillbook/formula-dialog/YORRymUseAsFunctionCmd.h"
#include "Quillbook/formula-dialog/YORSynchroExternalParamCmd.h"
#include "Quillbook/formula-dialog/YORVudActionSubMenu.h"
#include "Quillbook/formula-dialog/YORVudFormulaCmds.h"
#include "Quillbook/formula-dialog/YORVudMeasureUpdateCmd.h"
#include "Quillbook/formula-dialog/YORVudPatternSubMenu.h"
#include "Quillbook/host/component/Dictionary.h"

// The formula dialog

YOR_REGISTER_COMMAND(YORParamEditorCmd);

// Contextual sub-menus

YOR_REGISTER_CLASS(YORParamSubMenu, DataExtension, YORExtIContextualSubMenu, "Literal", "ParameterSet",
                   "YORSpecNewLitt");
// The tie repeats the class name of the registration above it; the two have to stay a pair when a
// class is renamed or removed.
YOR_REGISTER_TIE(YORParamSubMenu, YORIContextualSubMenu);

// Nine types are listed here, and RelationExpEqu joins them as the tenth through the dictionary
// entry below.
YOR_REGISTER_CLASS(YORMeskSubMenu, DataExtension, YORExtIContextualSubMenu, "RelationExpPg", "RelationExpCtr",
                   "RelationExpFct", "DesignTable", "RelationSet", "VudMacrosSet", "OptOptimizationSet", "vudReaction",
                   "OptOptimization");
YOR_REGISTER_TIE(YORMeskSubMenu, YORIContextualSubMenu);
// Enters the interface for RelationExpEqu by hand, with the class's meta object and the tie's
// creation function. Both identifiers have the class name built in, so a rename must reach them
// too. Nothing here reads the variable: constructing it is what makes the entry.
static const YORFillDictionary entryOfEquationsMenu(metaOfYORMeskSubMenu, YORIContextualSubMenu::Id(), "RelationExpEqu",
                                                    CreateTIEYORIContextualSubMenuYORMeskSubMenu);

// vudVBScript is also extended by YORVudVBScriptCCP in Tools.cpp, so one type can carry extensions
// for different interfaces.
YOR_REGISTER_CLASS(YORVudActionSubMenu, DataExtension, YORExtIContextualSubMenu, "vudAction", "vudVBScript",
                   "ConstraintSatisfaction");
YOR_REGISTER_TIE(YORVudActionSubMenu, YORIContextualSubMenu);

YOR_REGISTER_CLASS(YORVudPatternSubMenu, DataExtension, YORExtIContextualSubMenu, "vudPattern");
YOR_REGISTER_TIE(YORVudPatternSubMenu, YORIContextualSubMenu);

// Commands on parameters, relations and sets

YOR_REGISTER_COMMAND(YORHideShowParamCmd);
YOR_REGISTER_COMMAND(YORHideShowRelCmd);
YOR_REGISTER_COMMAND(YORMeskActivateCmd);
YOR_REGISTER_COMMAND(YORParameterSetCmd);
YOR_REGISTER_COMMAND(YORPuxAddParameterSetCmd);
YOR_REGISTER_COMMAND(YORPuxAddRelationSetCmd);
YOR_REGISTER_COMMAND(YORPuxParamLockCmd);
YOR_REGISTER_COMMAND(YORPuxRelReorderCmd);
YOR_REGISTER_COMMAND(YORPuxRelationUpgradeCmd);
YOR_REGISTER_COMMAND(YORPuxReorderCmd);
YOR_REGISTER_COMMAND(YORPuxTestInstanceCmd);
YOR_REGISTER_COMMAND(YORRelationSetCmd);
YOR_REGISTER_COMMAND(YORRymRenameCmd);
YOR_REGISTER_COMMAND(YORRymUseAsFunctionCmd);
YOR_REGISTER_COMMAND(YORSynchroExternalParamCmd);
YOR_REGISTER_COMMAND(YORVudActivateFormulaCmd);
YOR_REGISTER_COMMAND(YORVudDeactivateFormulaCmd);
YOR_REGISTER_COMMAND(YORVudDeleteFormulaCmd);
YOR_REGISTER_COMMAND(YORVudMeasureUpdateCmd);
YOR_REGISTER_COMMAND(YORVudPatternSubMenuCmd);
