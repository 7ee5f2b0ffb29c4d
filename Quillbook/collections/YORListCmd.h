#pragma once

#include "Quillbook/host/commands/StateCommand.h"
#include "Quillbook/host/knowledge/List.h"

class YORListDialog2;

YOR_NOTIFICATION(YORCloseListNotification);

// Edits a list, or a new one in the current parameter set. Cancelling takes nothing back.
class YORListCmd : public YORStateCommand {
  YOR_CLASS(YORListCmd, YORStateCommand)
  YOR_RESOURCES(YORListCmd, YORStateCommand)
  explicit YORListCmd(YORIList_var list = {}) : YORStateCommand(ClassName()), list_(std::move(list)) {}
  ~YORListCmd() override;

  void BuildGraph() override;

  // Creates the list when there is none. Without a factory for it, the command ends.
  void OpenPanel();

  // Both send a YORCloseListNotification to the father.
  bool Ok();
  bool Close();

  // As the panel's Add button does.
  bool Add();

 private:
  YORIList_var list_;
  YORWeak<YORListDialog2> panel_;
};
