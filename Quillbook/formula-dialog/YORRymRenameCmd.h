#pragma once

#include "Quillbook/host/commands/StateCommand.h"
#include "Quillbook/host/frame/ApplicationFrame.h"
#include "Quillbook/host/knowledge/Parameter.h"

// Shows one parameter's name and value. The frame applies each change at once, so Cancel takes nothing back.
class YORRymRenameCmd : public YORStateCommand {
  YOR_CLASS(YORRymRenameCmd, YORStateCommand)
  YOR_RESOURCES(YORRymRenameCmd, YORStateCommand)
  // Its OK updates the geometry.
  explicit YORRymRenameCmd(YORIRymParm_var parameter);

  // On the first selected parameter.
  YORRymRenameCmd();

  void BuildGraph() override;
  YORStatusChange Activate(YORCommand* from, YORNotification* notification) override;
  YORStatusChange Desactivate(YORCommand* from, YORNotification* notification) override;
  YORStatusChange Cancel(YORCommand* from, YORNotification* notification) override;

 private:
  void BuildDialog();
  bool OK();

  YORIRymParm_var parameter_;
  bool updatesGeometry_ = false;
  YORWeak<YORFrmDialog> dialog_;
};
