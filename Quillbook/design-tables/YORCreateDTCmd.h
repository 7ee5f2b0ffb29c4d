#pragma once

#include "Quillbook/host/commands/StateCommand.h"
#include "Quillbook/host/knowledge/Publisher.h"

class YORCreateDTDialog;

// Creates a design table under the root of what is being designed. It runs a YORCreateDTDialog, and hands it the
// publishers that the user picks as the destination.
class YORCreateDTCmd : public YORStateCommand {
  YOR_CLASS(YORCreateDTCmd, YORStateCommand)
  YOR_RESOURCES(YORCreateDTCmd, YORStateCommand)

  YORCreateDTCmd();
  ~YORCreateDTCmd() override;

  void BuildGraph() override;
  YORStatusChange Cancel(YORCommand* from, YORNotification* notification) override;

 private:
  void EndAtOnce();
  void OpenDialog();
  void AcceptDestinations(YORDialogState* state);
  bool OnPublisherSelection();

  YORIParmPublisher_var root_;
  YORWeak<YORCreateDTDialog> dialog_;
  YORPathElementAgent* featureAgent_ = nullptr;
};
