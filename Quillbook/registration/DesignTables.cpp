/*
 * Registers the commands of design tables and the extension classes for tables, their sheets and
 * their external links. Tables and sheets each have a class for the tree node and others for the
 * object, told apart by the "_node" ending. The link interfaces carry a condition as well, so a
 * tie alone does not decide whether a table offers them.
 */
#include "Quillbook/design-tables/YORCreateDTCmd.h"
#include "Quillbook/design-tables/YORDTPartLinksImpl.h"
#include "Quillbook/design-tables/YORDTSelectionCommands.h"
#include "Quillbook/design-tables/YORDTSynchroDlg.h"
#include "Quillbook/design-tables/YORDesignTableExtensions.h"
#include "Quillbook/design-tables/YORModifyDTCmd.h"
#include "Quillbook/design-tables/YORSheetExtensions.h"
#include "Quillbook/host/component/Dictionary.h"

YOR_REGISTER_COMMAND(YORCreateDTCmd);
YOR_REGISTER_COMMAND(YORDTAddRowCmd);
YOR_REGISTER_COMMAND(YORDTExportContentCmd);
YOR_REGISTER_COMMAND(YORDTSynchroDlg);
YOR_REGISTER_COMMAND(YORDTSynchroHaldenCmd);
YOR_REGISTER_COMMAND(YORModifyDTCmd);

// Tables in the tree

YOR_REGISTER_CLASS(YORDesignTableEdit, DataExtension, YORExtIEdit, "DesignTable");
YOR_REGISTER_TIE(YORDesignTableEdit, YORIEdit);

// The type name is the node's, "DesignTable_node"; with the plain name the class would be attached
// to the table itself.
YOR_REGISTER_CLASS(YORDesignTableGraphModify, DataExtension, YORNodeExtension, "DesignTable_node");
YOR_REGISTER_TIE(YORDesignTableGraphModify, YORINavigElement);
YOR_REGISTER_TIE(YORDesignTableGraphModify, YORINavigModify);

YOR_REGISTER_CLASS(YORDesignTableGraphNavig, CodeExtension, YORBaseUnknown, "DesignTable");
YOR_REGISTER_TIE(YORDesignTableGraphNavig, YORINavigateFilter);
YOR_REGISTER_TIE(YORDesignTableGraphNavig, YORINavigateObject);
YOR_REGISTER_TIE(YORDesignTableGraphNavig, YORINavigateObjectModify);

// Sheets in the tree

YOR_REGISTER_CLASS(YORSheetGraphModify, DataExtension, YORNodeExtension, "DTSheet_node");
YOR_REGISTER_TIE(YORSheetGraphModify, YORINavigModify);

// Sheets have no YORINavigateFilter tie, unlike the tables above.
YOR_REGISTER_CLASS(YORSheetGraphNavig, CodeExtension, YORBaseUnknown, "DTSheet");
YOR_REGISTER_TIE(YORSheetGraphNavig, YORINavigateObject);
YOR_REGISTER_TIE(YORSheetGraphNavig, YORINavigateObjectModify);

YOR_REGISTER_CLASS(YORSheetSubMenu, DataExtension, YORExtIContextualSubMenu, "DTSheet");
YOR_REGISTER_TIE(YORSheetSubMenu, YORIContextualSubMenu);

// This covers the sheet only. Cut and paste of the table itself is registered with the relations
// in DocumentIntegration.cpp.
YOR_REGISTER_CLASS(YORSheetCCP, CodeExtension, ObjectCCP_SPEC, "DTSheet");
YOR_REGISTER_TIE(YORSheetCCP, YORICutAndPastable);

// The link of a table to its file

YOR_REGISTER_CLASS(YORDTPartLinksImpl, CodeExtension, YORBaseUnknown, "DesignTable");
// These six interfaces come from one class, and each has its own condition below.
YOR_REGISTER_TIE(YORDTPartLinksImpl, YORIBreak);
YOR_REGISTER_TIE(YORDTPartLinksImpl, YORIExternalLink);
YOR_REGISTER_TIE(YORDTPartLinksImpl, YORIExternalLinkAction);
YOR_REGISTER_TIE(YORDTPartLinksImpl, YORIExternalLinkRefresh);
YOR_REGISTER_TIE(YORDTPartLinksImpl, YORIExternalLinkType);
YOR_REGISTER_TIE(YORDTPartLinksImpl, YORIExternalLinkValuate);

// A condition is registered per interface, not per class. A link interface added to the ties above
// needs its own line here to be bound by YORSheetNotAModelSheet like the others.
YOR_REGISTER_CONDITION("DesignTable", YORIBreak, YORSheetNotAModelSheet);
YOR_REGISTER_CONDITION("DesignTable", YORIExternalLink, YORSheetNotAModelSheet);
YOR_REGISTER_CONDITION("DesignTable", YORIExternalLinkAction, YORSheetNotAModelSheet);
YOR_REGISTER_CONDITION("DesignTable", YORIExternalLinkRefresh, YORSheetNotAModelSheet);
YOR_REGISTER_CONDITION("DesignTable", YORIExternalLinkType, YORSheetNotAModelSheet);
YOR_REGISTER_CONDITION("DesignTable", YORIExternalLinkValuate, YORSheetNotAModelSheet);
