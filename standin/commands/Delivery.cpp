#include "standin/commands/Delivery.h"

#include <algorithm>

#include "standin/commands/CommandStack.h"

namespace standin {
namespace {

Delivery* innermost = nullptr;

}  // namespace

void Delivery::Begin(YORCommand& sender, YORCommand* recipient, YORNotification& notification) {
  Delivery delivery(notification.Name(), innermost);
  const YORScopedValue underWay(innermost, &delivery);
  delivery.Climb(sender, recipient, notification);
}

void Delivery::SendOn(YORCommand& sender, YORCommand* recipient, YORNotification& notification) {
  for (Delivery* delivery = innermost; delivery; delivery = delivery->outer_) {
    if (delivery->name_ == notification.Name()) return delivery->Climb(sender, recipient, notification);
  }
  Begin(sender, recipient, notification);
}

void Delivery::Climb(YORCommand& sender, YORCommand* recipient, YORNotification& notification) {
  const YORBaseUnknown_var senderKeptAlive = &sender;
  bool heard = false;
  for (YORHandle<YORCommand> command = recipient; command; command = command->GetFather()) {
    const bool ran = RunCallbacks(*command, sender, notification);
    if (ran && command.get() == &sender) return;
    heard |= ran;
    TellAgents(*command, sender, notification);
  }
  if (heard) return;
  for (const YORWeak<YORCommand>& command : CommandStack::Current().Commands()) {
    if (command) TellAgents(*command, sender, notification);
  }
}

bool Delivery::RunCallbacks(YORCommand& owner, YORCommand& sender, YORNotification& notification) {
  std::vector<YORCommand::Binding> matching;
  std::ranges::copy_if(owner.bindings_, std::back_inserter(matching), [&](const YORCommand::Binding& binding) {
    return binding.notificationName == name_ && (!binding.sender || *binding.sender == &sender);
  });

  bool ran = false;
  for (const YORCommand::Binding& binding : matching) {
    const bool stillBound = std::ranges::count(owner.bindings_, binding.id, &YORCommand::Binding::id) > 0;
    if (!stillBound || !calledBack_.insert(binding.id).second) continue;
    ran = true;
    (*binding.callback)(&sender, &notification, binding.data);
  }
  return ran;
}

void Delivery::TellAgents(const YORCommand& command, const YORCommand& sender, const YORNotification& notification) {
  const auto* stateCommand = dynamic_cast<const YORStateCommand*>(&command);
  if (!stateCommand) return;
  for (const YORWeak<YORDialogAgent>& agent : stateCommand->GetAgents()) {
    if (agent && agent->Awaits(&sender, notification) && told_.insert(agent).second) agent->Accept();
  }
}

}  // namespace standin
