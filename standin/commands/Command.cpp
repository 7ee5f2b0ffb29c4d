/*
 * Holds what commands have in common: the chain of fathers, callbacks on notifications, resource
 * lookup and the end of a command's life. Work that crosses commands is handed on: queueing to the
 * CommandStack, notifications to Delivery and delayed destruction to the Loop. Resource texts are
 * found through a chain of catalogs kept for each class.
 */
#include "Quillbook/host/commands/Command.h"

#include <typeinfo>
#include <unordered_map>

#include "standin/commands/CommandStack.h"
#include "standin/commands/Delivery.h"
#include "standin/commands/Loop.h"
#include "standin/component/Ties.h"
#include "standin/text/Resources.h"

namespace {

// The catalogs of a command's resource chain, most derived first. The chain belongs to the class, so it is made once
// for each class that looks up a resource.
const std::vector<const standin::CatalogTexts*>& ResourceChain(const YORCommand& command) {
  static std::unordered_map<const std::type_info*, std::vector<const standin::CatalogTexts*>> chains;
  // The key is the dynamic type. A returned reference stays valid when other classes are added, as
  // unordered_map does not move its elements.
  if (const auto known = chains.find(&typeid(command)); known != chains.end()) return known->second;
  std::vector<const standin::CatalogTexts*> chain;
  // If IsOtherResourceFile first answers true at level 2, the chain holds the catalogs of levels 0
  // and 1.
  for (int level = 0; !command.IsOtherResourceFile(level); ++level) {
    chain.push_back(&standin::CatalogNamed(command.GetResourceFilename(level)));
  }
  return chains.emplace(&typeid(command), std::move(chain)).first->second;
}

}  // namespace

YORCommand::YORCommand(YORCommand* father, YORString name) : name_(std::move(name)), father_(father) {}

YORCommand::YORCommand(YORString name, YORCommandMode mode) : name_(std::move(name)) {
  // Derived constructors have not run yet, so virtual calls on the command during Enqueue reach
  // the versions of this class.
  standin::CommandStack::Current().Enqueue(*this, mode);
}

YORCommand::~YORCommand() { DispatchCallbacks(this, Delete()); }

void YORCommand::SetFather(YORCommand* father) {
  // A null father passes. If A is the father of B, A.SetFather(B) meets A above B and trips the
  // assertion, before a loop could form.
  for (const YORCommand* above = father; above; above = above->father_) YOR_ASSERT(above != this);
  father_ = father;
}

YORStatusChange YORCommand::Activate(YORCommand*, YORNotification*) { return YORStatusChange::Completed; }

YORStatusChange YORCommand::Desactivate(YORCommand*, YORNotification*) { return YORStatusChange::Completed; }

YORStatusChange YORCommand::Cancel(YORCommand*, YORNotification*) { return YORStatusChange::Completed; }

void YORCommand::RequestDelayedDestruction() {
  if (!std::exchange(destructionRequested_, true)) standin::Loop::Current().DestroyLater(*this);
}

void YORCommand::Disown() {
  if (std::exchange(owned_, false)) Release();
}

YORCallback YORCommand::AddAnalyseNotificationCB(YORCommand* sender, const YORString& notificationName,
                                                 Callback callback, void* data) {
  // Drops bindings whose sender has gone; one made for a null sender holds no weak reference and
  // stays.
  std::erase_if(bindings_, [](const Binding& binding) { return binding.sender && !*binding.sender; });
  bindings_.push_back({standin::NextCallbackId(), sender ? std::optional<YORWeak<YORCommand>>(sender) : std::nullopt,
                       notificationName, std::make_shared<Callback>(std::move(callback)), data});
  return bindings_.back().id;
}

void YORCommand::RemoveAnalyseNotificationCB(YORCallback callback) {
  std::erase_if(bindings_, [&](const Binding& binding) { return binding.id == callback; });
}

void YORCommand::SendNotification(YORCommand* recipient, YORNotification* notification) {
  if (notification) standin::Delivery::SendOn(*this, recipient, *notification);
}

void YORCommand::Notify(YORNotification* notification) { standin::Delivery::Begin(*this, this, *notification); }

YORString YORCommand::GetResourceFilename(int) const { return {}; }

std::optional<YORUnicodeString> YORCommand::FindResource(std::string_view key) const {
  // The first catalog with the key wins, so a derived class's text hides that of its base.
  for (const standin::CatalogTexts* catalog : ResourceChain(*this)) {
    if (const auto found = catalog->find(key); found != catalog->end()) return found->second;
  }
  return std::nullopt;
}

YORCommandSelector* YORCommandSelector::GetDefaultCommandSelectorInstance() {
  static YORCommandSelector selector;
  return &selector;
}

YORCommand* YORCommandSelector::GetActivatedCommand() const { return standin::CommandStack::Current().Active(); }
