#pragma once

#include <set>

#include "Quillbook/host/commands.h"

namespace standin {

// One notification on its way up the command fathers, with all that is sent on because of it.
// It reaches each callback and each agent at most once.
class Delivery {
 public:
  static void Begin(YORCommand& sender, YORCommand* recipient, YORNotification& notification);

  // Goes on with the delivery of that notification when one is under way, otherwise begins one.
  static void SendOn(YORCommand& sender, YORCommand* recipient, YORNotification& notification);

  // A state command enters itself when its states receive their first agent, and leaves as it is destroyed: only
  // those commands have agents to tell, and others are passed over without a look at their class.
  static void EnterAgentsOf(const YORStateCommand& command);
  static void ForgetAgentsOf(const YORStateCommand& command);

 private:
  Delivery(YORString name, Delivery* outer) : name_(std::move(name)), outer_(outer) {}

  void Climb(YORCommand& sender, YORCommand* recipient, YORNotification& notification);
  bool RunCallbacks(YORCommand& owner, YORCommand& sender, YORNotification& notification);
  void TellAgents(const YORCommand& command, const YORCommand& sender, const YORNotification& notification);

  YORString name_;
  Delivery* outer_;
  std::set<YORCallback> calledBack_;
  std::set<const YORDialogAgent*> told_;
};

}  // namespace standin
