#include "Quillbook/core/YORRymSelectionMultiDocCmd.h"
#include "Quillbook/host/component/Dictionary.h"

YOR_REGISTER_COMMAND(YORRymSelectionMultiDocCmd);
