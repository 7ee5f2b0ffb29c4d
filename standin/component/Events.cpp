#include "Quillbook/host/component/Events.h"

#include "standin/component/Ties.h"
#include "standin/host/Forever.h"

YORCallback standin::NextCallbackId() {
  static YORCallback last = 0;
  return ++last;
}

YORCallback YORSubscribe(YORBaseUnknown* subscriber, YORBaseUnknown* publisher, std::string_view event,
                         YOREventHandler handler) {
  if (!publisher) return 0;
  const YORCallback callback = standin::NextCallbackId();
  publisher->GetImpl()->GetTies().subscribers.Add(callback, subscriber, event, std::move(handler));
  subscriber->GetTies().publishers.Add(callback, publisher->GetImpl());
  return callback;
}

void RemoveCallback(YORBaseUnknown* subscriber, YORCallback callback) {
  if (!subscriber->HasTies()) return;
  if (YORBaseUnknown* const publisher = subscriber->GetTies().publishers.Remove(callback)) {
    const YOREventHandler released = publisher->GetTies().subscribers.Remove(callback);
  }
}

void RemoveSubscriberCallbacks(YORBaseUnknown* subscriber, const YORBaseUnknown* publisher) {
  if (!publisher || !subscriber->HasTies() || !publisher->GetImpl()->HasTies()) return;
  // Either party may have thousands of subscriptions, but rarely both.
  const auto& made = subscriber->GetTies().publishers;
  const auto& received = publisher->GetImpl()->GetTies().subscribers;
  const standin::FewCallbacks shared =
      made.Size() < received.Size() ? made.To(publisher->GetImpl()) : received.From(subscriber);
  for (const YORCallback callback : shared.All()) RemoveCallback(subscriber, callback);
}

// Most publishers have no subscribers: those are not even held.
void DispatchCallbacks(YORBaseUnknown* publisher, std::string_view event, YORNotification* notification, void* data) {
  YORBaseUnknown* const object = publisher ? publisher->GetImpl() : nullptr;
  if (!object || !object->HasTies()) return;
  standin::Subscriptions& subscriptions = object->GetTies().subscribers;
  if (subscriptions.Size() == 0) return;
  const YORBaseUnknown_var keptAlive = object;
  subscriptions.Dispatch({event, object, notification, data});
}

YOREventBus* YOREventBus::YOREventBusInstance() { return &standin::Forever<YOREventBus>(); }
