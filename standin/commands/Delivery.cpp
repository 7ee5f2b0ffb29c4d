/*
 * Carries a notification from a recipient up through its fathers, running matching callbacks and
 * telling agents at each stop. Begin puts a new Delivery on its own stack frame and links it to
 * those already under way, and SendOn searches that chain so that a notification sent on from a
 * callback shares the same record of who was reached.
 */
#include "standin/commands/Delivery.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "standin/commands/CommandStack.h"

namespace standin {
namespace {

Delivery* innermost = nullptr;

// Maps a command to the same object as a state command, so that a lookup gives access to its
// agents without a cast.
std::unordered_map<const YORCommand*, const YORStateCommand*>& CommandsWithAgents() {
  static std::unordered_map<const YORCommand*, const YORStateCommand*> commands;
  return commands;
}

// One reference on a command, so that the callbacks that it runs cannot destroy it under the climb.
class Kept {
 public:
  explicit Kept(YORCommand* command) : command_(command) {
    if (command_) command_->AddRef();
  }
  // A copy would release a reference that it never took.
  Kept(const Kept&) = delete;
  Kept& operator=(const Kept&) = delete;
  ~Kept() {
    if (command_) command_->Release();
  }

  YORCommand* get() const { return command_; }

  // Takes the next command before it lets this one go.
  void MoveTo(YORCommand* next) {
    if (next) next->AddRef();
    if (YORCommand* previous = std::exchange(command_, next)) previous->Release();
  }

 private:
  YORCommand* command_;
};

}  // namespace

void Delivery::Begin(YORCommand& sender, YORCommand* recipient, YORNotification& notification) {
  Delivery delivery(notification.Name(), innermost);
  const YORScopedValue underWay(innermost, &delivery);
  delivery.Climb(sender, recipient, notification);
}

void Delivery::SendOn(YORCommand& sender, YORCommand* recipient, YORNotification& notification) {
  // The name alone decides. If a callback for A sends B and a callback for B sends A on, the
  // search passes B and rejoins the outer A.
  for (Delivery* delivery = innermost; delivery; delivery = delivery->outer_) {
    if (delivery->name_ == notification.Name()) return delivery->Climb(sender, recipient, notification);
  }
  Begin(sender, recipient, notification);
}

void Delivery::Climb(YORCommand& sender, YORCommand* recipient, YORNotification& notification) {
  const Kept senderKeptAlive(&sender);
  bool heard = false;
  for (Kept command(recipient); command.get(); command.MoveTo(command.get()->GetFather())) {
    const bool ran = RunCallbacks(*command.get(), sender, notification);
    // A sender that has handled its own notification ends the climb, so neither its agents nor its
    // fathers are told.
    if (ran && command.get() == &sender) return;
    heard |= ran;
    TellAgents(*command.get(), sender, notification);
  }
  // When no callback ran on the way up, the agents of all commands on the stack get a chance, even
  // those outside the line of fathers.
  if (heard || CommandsWithAgents().empty()) return;
  for (const YORWeak<YORCommand>& command : CommandStack::Current().Commands()) {
    if (command) TellAgents(*command, sender, notification);
  }
}

bool Delivery::RunCallbacks(YORCommand& owner, YORCommand& sender, YORNotification& notification) {
  // A copy, since a callback may add or remove bindings of the owner while this loop runs.
  std::vector<YORCommand::Binding> matching;
  std::ranges::copy_if(owner.bindings_, std::back_inserter(matching), [&](const YORCommand::Binding& binding) {
    return binding.notificationName == name_ && (!binding.sender || *binding.sender == &sender);
  });

  bool ran = false;
  for (const YORCommand::Binding& binding : matching) {
    const bool stillBound = std::ranges::count(owner.bindings_, binding.id, &YORCommand::Binding::id) > 0;
    // Marked before the call, so that a callback that sends the same notification on is not
    // entered again.
    if (!stillBound || !calledBack_.insert(binding.id).second) continue;
    ran = true;
    (*binding.callback)(&sender, &notification, binding.data);
  }
  return ran;
}

void Delivery::TellAgents(const YORCommand& command, const YORCommand& sender, const YORNotification& notification) {
  const auto entered = CommandsWithAgents().find(&command);
  if (entered == CommandsWithAgents().end()) return;
  const YORStateCommand* stateCommand = entered->second;
  for (const YORWeak<YORDialogAgent>& agent : stateCommand->GetAgents()) {
    // Awaits is asked first, so an agent that is not waiting yet stays unmarked and can still be
    // told later in this delivery.
    if (agent && agent->Awaits(&sender, notification) && told_.insert(agent).second) agent->Accept();
  }
}

// Called for each agent added; emplace leaves an entry that is already there as it is.
void Delivery::EnterAgentsOf(const YORStateCommand& command) { CommandsWithAgents().emplace(&command, &command); }

void Delivery::ForgetAgentsOf(const YORStateCommand& command) { CommandsWithAgents().erase(&command); }

}  // namespace standin
