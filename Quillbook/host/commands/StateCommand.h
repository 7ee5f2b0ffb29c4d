#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "Quillbook/host/commands/Agents.h"

class YORDialogState {
 public:
  YORDialogState(YORStateCommand& command, YORUnicodeString name) : command_(command), resourceId_(std::move(name)) {}

  // Picks are offered to the agents in the order in which they were added.
  void AddDialogAgent(YORDialogAgent* agent);
  const std::vector<YORWeak<YORDialogAgent>>& GetAgents() const { return agents_; }

  // The prompt is the message, else the command's resource "<identifier>.Message", else the identifier itself,
  // which is the state's name at first.
  void SetResourceID(YORUnicodeString identifier) { resourceId_ = std::move(identifier); }
  void SetMessage(YORUnicodeString message) { message_ = std::move(message); }
  YORUnicodeString GetPrompt() const;

 private:
  YORStateCommand& command_;
  YORUnicodeString resourceId_;
  std::optional<YORUnicodeString> message_;
  std::vector<YORWeak<YORDialogAgent>> agents_;
};

// A command that runs a graph of states. At its start, on entering a state and whenever an agent accepts, it takes
// the first transition from the current state whose condition holds. One with no state ends right after Activate.
class YORStateCommand : public YORCommand {
  YOR_CLASS(YORStateCommand, YORCommand)
  using StateCondition = std::function<bool()>;
  using StateAction = std::function<bool()>;  // false keeps the command in its state

  // The target of a transition that ends the command.
  static constexpr YORDialogState* kEnd = nullptr;

  explicit YORStateCommand(YORString name = {}, YORBehavior behavior = YORDlgEngDefault,
                           YORCommandMode mode = YORCommandMode::Exclusive);
  ~YORStateCommand() override;

  // Called once, from the loop, before Activate.
  virtual void BuildGraph() = 0;

  void SetBehavior(YORBehavior behavior) { behavior_ |= behavior; }
  bool HasBehavior(YORBehavior behavior) const { return (behavior_ & behavior) == behavior; }

  // At its end, the command takes back what has changed in the documents since it started.
  void ExecuteUndoAtEnd();

  // The agents of all its states.
  std::vector<YORWeak<YORDialogAgent>> GetAgents() const;

  // Null before the start and after the end.
  YORDialogState* GetCurrentState() const { return current_; }

 protected:
  // Made by the first call.
  YORDialogState* GetInitialState(const YORUnicodeString& name);
  YORDialogState* AddDialogState(const YORUnicodeString& name);

  // Reaching it ends the command, and rolls nothing back.
  YORDialogState* GetCancelState() { return &cancelState_; }

  // A null condition always holds.
  void AddTransition(YORDialogState* from, YORDialogState* to, StateCondition condition, StateAction action = nullptr);

  // A new agent in `state` that waits for a notification:
  //   okAgent_ = AddNotificationAgent(state, "OkAgent", dialog, dialog->GetDiaOKNotification());
  YORDialogAgent* AddNotificationAgent(YORDialogState* state, YORString name, YORCommand* sender,
                                       const YORNotification* notification);

  // Just after BuildGraph, the agent is offered all that is selected.
  void AddCSOClient(YORPathElementAgent* agent) { selectionClients_.push_back(agent); }

  StateCondition IsOutputSetCondition(YORDialogAgent* agent);
  StateCondition IsLastModifiedAgentCondition(YORDialogAgent* agent);

  // Each takes a member function that answers a bool, with a `void*` argument or none.
  template <class Member>
  StateAction Action(Member member) {
    return [call = Bound<void*>(member)]() mutable { return call(nullptr); };
  }
  template <class Member>
  StateCondition Condition(Member member) {
    return Action(member);
  }
  template <class Member>
  StateCondition NotCondition(Member member) {
    return std::not_fn(Action(member));
  }

 private:
  friend class standin::CommandStack;
  friend class YORDialogAgent;

  struct Transition {
    YORDialogState* from;
    YORDialogState* to;
    StateCondition condition;
    StateAction action;
  };

  void EnterGraph(const YORListValYORPathElement& selection);
  void LeaveGraph() { current_ = nullptr; }
  void OnAccepted(YORDialogAgent* agent);
  void Advance();
  void TakeFirstOpenTransition();

  YORBehavior behavior_;
  std::deque<YORDialogState> states_;
  YORDialogState cancelState_{*this, {}};
  YORDialogState* initial_ = nullptr;
  YORDialogState* current_ = nullptr;
  std::deque<Transition> transitions_;
  std::vector<YORWeak<YORPathElementAgent>> selectionClients_;
  std::deque<YORWeak<YORDialogAgent>> pending_;  // a null entry stands for the entry into a state
  YORWeak<YORDialogAgent> lastModified_;
  bool advancing_ = false;
};

// Runs in another document for a YOROtherDocumentAgent.
class YORMultiDocumentCommand : public YORStateCommand {
  YOR_CLASS(YORMultiDocumentCommand, YORStateCommand)
  YORMultiDocumentCommand() : YORStateCommand({}, YORDlgEngDefault, YORCommandMode::Undefined) {}

 protected:
  // Values the agent that started this command; it may be called several times.
  void ReturnValue(const YORPathElement& path);
};
