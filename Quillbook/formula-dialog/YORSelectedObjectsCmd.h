#pragma once

#include "Quillbook/host/commands/StateCommand.h"

// A command that starts from the selected objects, or from the first pick when none of those suits it.
class YORSelectedObjectsCmd : public YORStateCommand {
  YOR_CLASS(YORSelectedObjectsCmd, YORStateCommand)

 protected:
  // 0x841000
  static constexpr YORBehavior kPrehighlightedSelection =
      YORDlgEngMultiAcquisition | YORDlgEngPrevaluation | YORDlgEngPrehighlight;

  explicit YORSelectedObjectsCmd(YORString name, YORString agentName = "Agent",
                                 YORBehavior agentBehavior = YORDlgEngMultiAcquisition)
      : YORStateCommand(std::move(name), YORDlgEngWithoutUndo),
        agentName_(std::move(agentName)),
        agentBehavior_(agentBehavior) {}

  // Makes the initial state, which waits for objects that answer one of the interfaces, runs the action on them and
  // goes on to `next`. For a command that acts once, that is the whole graph.
  template <YORInterface... Interfaces>
  void AwaitSelection(const YORUnicodeString& prompt, StateAction action, YORDialogState* next = kEnd) {
    agent_ = new YORPathElementAgent(agentName_, agentBehavior_);
    agent_->AddElementTypes<Interfaces...>();
    AddCSOClient(agent_);
    YORDialogState* state = GetInitialState(prompt);
    state->AddDialogAgent(agent_);
    AddTransition(state, next, IsOutputSetCondition(agent_), std::move(action));
  }

  const YORListValYORPathElement& SelectedPaths() const { return agent_->GetListOfValues(); }

  // The object of each selected path that holds one.
  template <YORInterface I>
  YORListVal<YORHandle<I>> Selected() const {
    YORListVal<YORHandle<I>> objects;
    for (const YORPathElement& path : SelectedPaths()) {
      if (YORHandle<I> object = path.Find<I>()) objects.Append(std::move(object));
    }
    return objects;
  }

 private:
  YORString agentName_;
  YORBehavior agentBehavior_;
  YORPathElementAgent* agent_ = nullptr;
};
