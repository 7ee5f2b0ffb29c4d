/*
 * Registers three commands and defines one error manager, whose constructor runs during static
 * initialization, before any explicit call.
 */
#include "Quillbook/core/YORDovErrorManagerUI.h"
#include "Quillbook/core/YORRymSelectionMultiDocCmd.h"
#include "Quillbook/core/YORVudDelayedInfosDlg.h"
#include "Quillbook/host/component/Dictionary.h"

YOR_REGISTER_COMMAND(YORRymSelectionMultiDocCmd);
YOR_REGISTER_COMMAND(YORVudDelayedInfosDlg);
YOR_REGISTER_COMMAND(YORVudDelayedInfosDlg2);

static YORDovErrorManagerUI errorManager;
