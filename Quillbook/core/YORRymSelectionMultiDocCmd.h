#pragma once

#include "Quillbook/host/commands/StateCommand.h"

// Runs in another document for a YORRymOtherDocumentAgent. It returns each publisher picked there, and ends with the
// first parameter.
class YORRymSelectionMultiDocCmd : public YORMultiDocumentCommand {
  YOR_RESOURCES(YORRymSelectionMultiDocCmd, YORMultiDocumentCommand)
  void BuildGraph() override;

 private:
  void ReturnPicks(YORDialogState* from, YORDialogState* to, YORPathElementAgent* agent);
};
