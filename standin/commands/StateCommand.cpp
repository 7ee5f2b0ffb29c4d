/*
 * Runs a dialog as a graph of states joined by transitions. EnterGraph offers the selection to its
 * clients and enters the initial state; after that OnAccepted queues each agent that has input,
 * and Advance handles the queue one entry at a time, taking at most one transition for each. A
 * null entry in the queue stands for the arrival in a state, so that transitions already open are
 * taken without new input.
 */
#include "Quillbook/host/commands/StateCommand.h"

#include <algorithm>

#include "standin/commands/CommandStack.h"
#include "standin/commands/Delivery.h"

void YORDialogState::AddDialogAgent(YORDialogAgent* agent) {
  agent->SetFather(&command_);
  agents_.push_back(agent);
  standin::Delivery::EnterAgentsOf(command_);
}

YORUnicodeString YORDialogState::GetPrompt() const {
  // An explicit message wins, then the resource, then the identifier itself. For "Pick" the
  // resource is "Pick.Message".
  return message_ ? *message_ : command_.FindResource(resourceId_.Utf8() + ".Message").value_or(resourceId_);
}

YORStateCommand::YORStateCommand(YORString name, YORBehavior behavior, YORCommandMode mode)
    : YORCommand(std::move(name), mode), behavior_(behavior) {}

YORStateCommand::~YORStateCommand() {
  // Comes first, so that no delivery can find this command while its agents are being discarded.
  standin::Delivery::ForgetAgentsOf(*this);
  for (YORWeak<YORDialogAgent>& agent : GetAgents()) YORDiscard(agent);
  for (YORWeak<YORPathElementAgent>& agent : selectionClients_) YORDiscard(agent);
}

void YORStateCommand::ExecuteUndoAtEnd() { standin::CommandStack::Current().UndoAtEnd(*this); }

std::vector<YORWeak<YORDialogAgent>> YORStateCommand::GetAgents() const {
  std::vector<YORWeak<YORDialogAgent>> agents;
  for (const YORDialogState& state : states_) std::ranges::copy(state.GetAgents(), std::back_inserter(agents));
  return agents;
}

YORDialogState* YORStateCommand::GetInitialState(const YORUnicodeString& name) {
  // Only the first call makes a state; later calls return it whatever name they pass.
  if (!initial_) initial_ = AddDialogState(name);
  return initial_;
}

YORDialogState* YORStateCommand::AddDialogState(const YORUnicodeString& name) {
  // Transitions and initial_ keep this address, so states_ must not move its elements as it grows.
  return &states_.emplace_back(*this, name);
}

void YORStateCommand::AddTransition(YORDialogState* from, YORDialogState* to, StateCondition condition,
                                    StateAction action) {
  YOR_ASSERT(from);
  transitions_.push_back({from, to, std::move(condition), std::move(action)});
}

YORDialogAgent* YORStateCommand::AddNotificationAgent(YORDialogState* state, YORString name, YORCommand* sender,
                                                      const YORNotification* notification) {
  auto* agent = new YORDialogAgent(std::move(name));
  agent->AcceptOnNotify(sender, notification);
  state->AddDialogAgent(agent);
  return agent;
}

YORStateCommand::StateCondition YORStateCommand::IsOutputSetCondition(YORDialogAgent* agent) {
  return [agent = YORWeak(agent)] { return agent && agent->IsOutputSet(); };
}

YORStateCommand::StateCondition YORStateCommand::IsLastModifiedAgentCondition(YORDialogAgent* agent) {
  // Holds this unguarded, so the condition must not outlive the command. It is false on arrival in
  // a state, when lastModified_ is null.
  return [this, agent = YORWeak(agent)] { return agent && agent.get() == lastModified_.get(); };
}

void YORStateCommand::EnterGraph(const YORListValYORPathElement& selection) {
  if (!initial_) return RequestDelayedDestruction();
  for (const YORWeak<YORPathElementAgent>& agent : selectionClients_) {
    // An agent that accepts here is only queued, because Advance does nothing while current_ is
    // null.
    if (agent) agent->Offer(selection);
  }
  current_ = initial_;
  if (pending_.empty()) pending_.emplace_back();
  Advance();
}

void YORStateCommand::OnAccepted(YORDialogAgent* agent) {
  pending_.push_back(agent);
  Advance();
}

// What is accepted during an action waits until that action is over.
void YORStateCommand::Advance() {
  if (advancing_) return;
  const YORScopedValue advancing(advancing_, true);
  while (current_ && !IsDestructionRequested() && !pending_.empty()) {
    lastModified_ = pending_.front();
    pending_.pop_front();
    TakeFirstOpenTransition();
  }
}

void YORStateCommand::TakeFirstOpenTransition() {
  const auto open = std::ranges::find_if(transitions_, [&](const Transition& transition) {
    // Transitions are tried in the order they were added, and one without a condition is open at
    // all times.
    return transition.from == current_ && (!transition.condition || transition.condition());
  });
  if (open == transitions_.end()) return;

  const Transition& transition = *open;
  // A refusing action keeps the state and uses up the input; no later transition is tried.
  if (transition.action && !transition.action()) return;
  if (transition.to == kEnd || transition.to == &cancelState_) return standin::CommandStack::Current().End(*this);
  // The action may itself have left the graph, hence the check. Only a change of state queues an
  // arrival: an unconditional transition back to the same state would otherwise repeat without
  // end.
  if (current_ && std::exchange(current_, transition.to) != transition.to) pending_.emplace_back();
}
