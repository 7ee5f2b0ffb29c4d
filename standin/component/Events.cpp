#include "Quillbook/host/component/Events.h"

#include <set>

#include "standin/component/Ties.h"
#include "standin/host/Forever.h"

YORCallback standin::NextCallbackId() {
  static YORCallback last = 0;
  return ++last;
}

namespace {

std::string_view Interned(std::string_view event) {
  auto& names = standin::Forever<std::set<YORString, std::less<>>>();
  const auto found = names.find(event);
  return found != names.end() ? *found : *names.emplace(event).first;
}

}  // namespace

YORCallback YORSubscribe(YORBaseUnknown* subscriber, YORBaseUnknown* publisher, std::string_view event,
                         std::function<void(const YOREvent&)> handler) {
  if (!publisher) return 0;
  const YORCallback callback = standin::NextCallbackId();
  publisher->GetImpl()->GetTies().subscribers[callback] = {subscriber, Interned(event),
                                                           std::make_shared<decltype(handler)>(std::move(handler))};
  subscriber->GetTies().publishers[callback] = publisher->GetImpl();
  return callback;
}

void RemoveCallback(YORBaseUnknown* subscriber, YORCallback callback) {
  if (const auto entry = subscriber->GetTies().publishers.extract(callback)) {
    entry.mapped()->GetTies().subscribers.erase(callback);
  }
}

void RemoveSubscriberCallbacks(YORBaseUnknown* subscriber, const YORBaseUnknown* publisher) {
  if (!publisher) return;
  // Either party may have thousands of subscriptions, but rarely both.
  const auto& made = subscriber->GetTies().publishers;
  const auto& received = publisher->GetImpl()->GetTies().subscribers;
  std::vector<YORCallback> shared;
  const auto collect = [&](const auto& fewer, const auto& more) {
    for (const auto& entry : fewer) {
      if (more.contains(entry.first)) shared.push_back(entry.first);
    }
  };
  made.size() < received.size() ? collect(made, received) : collect(received, made);
  for (const YORCallback callback : shared) RemoveCallback(subscriber, callback);
}

void DispatchCallbacks(YORBaseUnknown* publisher, std::string_view event, YORNotification* notification, void* data) {
  const YORBaseUnknown_var keptAlive = publisher;
  if (!keptAlive || !keptAlive->HasTies()) return;
  const auto& subscribers = keptAlive->GetTies().subscribers;
  if (subscribers.empty()) return;

  const YORCallback newest = subscribers.rbegin()->first;
  for (auto next = subscribers.begin(); next != subscribers.end() && next->first <= newest;) {
    const YORCallback current = next->first;
    if (next->second.event == event) {
      const auto handler = next->second.handler;  // it may remove itself
      (*handler)({event, keptAlive.get(), notification, data});
    }
    next = subscribers.upper_bound(current);
  }
}

YOREventBus* YOREventBus::YOREventBusInstance() { return &standin::Forever<YOREventBus>(); }
