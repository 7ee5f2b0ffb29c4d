#include "Quillbook/host/commands/Command.h"

#include "standin/commands/CommandStack.h"
#include "standin/commands/Delivery.h"
#include "standin/commands/Loop.h"
#include "standin/component/Ties.h"

YORCommand::YORCommand(YORCommand* father, YORString name) : name_(std::move(name)), father_(father) {}

YORCommand::YORCommand(YORString name, YORCommandMode mode) : name_(std::move(name)) {
  standin::CommandStack::Current().Enqueue(*this, mode);
}

YORCommand::~YORCommand() { DispatchCallbacks(this, Delete()); }

void YORCommand::SetFather(YORCommand* father) {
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
  for (int level = 0;; ++level) {
    const YORString catalog = GetResourceFilename(level);
    if (catalog.empty()) return std::nullopt;
    if (auto text = YORMsgCatalog(catalog).Find(key)) return text;
  }
}

YORCommandSelector* YORCommandSelector::GetDefaultCommandSelectorInstance() {
  static YORCommandSelector selector;
  return &selector;
}

YORCommand* YORCommandSelector::GetActivatedCommand() const { return standin::CommandStack::Current().Active(); }
