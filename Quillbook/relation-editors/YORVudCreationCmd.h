#pragma once

#include "Quillbook/host/commands/StateCommand.h"
#include "Quillbook/relation-editors/YORQoFirstPanel.h"

// What the commands that create a rule, a check or a law share. It shows the first panel, lets the user pick a
// destination, and after OK starts the relation's editor and ends.
class YORVudCreationCmd : public YORStateCommand {
 public:
  void BuildGraph() override;
  YORStatusChange Cancel(YORCommand* from, YORNotification* notification) override;

 protected:
  YORVudCreationCmd(YORString name, YORCommandMode mode);

  virtual YORUnicodeString CreateStateMessage() const = 0;
  virtual void CreateFirstCondition();
  virtual void CreateFirstEditor() = 0;
  virtual bool OpenFirstEditor();
  virtual bool OpenEditor() = 0;

  bool CommandPossible() const { return static_cast<bool>(root_); }

  // For CreateFirstEditor.
  void CreateFirstPanel(YORString kind);

  YORWeak<YORQoFirstPanel> firstPanel_;
  YORIParmPublisher_var destination_;  // null until the user picks one

 private:
  YORDialogState* BuildPanelState();
  bool OnPublisherSelection();
  bool MayBeDestination(const YORIParmPublisher_var& publisher) const;

  YORIParmPublisher_var root_;
  YORPathElementAgent* featureAgent_ = nullptr;
};
