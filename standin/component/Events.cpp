/*
 * Links a subscriber and a publisher through a numbered callback that is entered in the event
 * tables of both. Removal starts from the subscriber's table, which names the publisher whose
 * table holds the handler; dispatch reads the publisher's table alone. A publisher is entered as
 * the object its GetImpl returns, so the functions that are given a publisher take the same step
 * before they look anything up.
 */
#include "Quillbook/host/component/Events.h"

#include <utility>

#include "standin/component/Ties.h"
#include "standin/host/Forever.h"

YORCallback standin::NextCallbackId() {
  static YORCallback last = 0;
  return ++last;
}

YORCallback YORSubscribe(YORBaseUnknown* subscriber, YORBaseUnknown* publisher, std::string_view event,
                         YOREventHandler handler) {
  // Numbers start at 1, so 0 tells the caller that nothing was subscribed.
  if (!publisher) return 0;
  const YORCallback callback = standin::NextCallbackId();
  using Ties = YORBaseUnknown::Ties;
  YORBaseUnknown* const heard = publisher->GetImpl();
  Ties::ForEvents(*heard).Subscribers().Add(callback, subscriber, event, std::move(handler));
  Ties::ForEvents(*subscriber).Publishers().Add(callback, heard);
  return callback;
}

namespace {

bool HasSubscriptions(const YORBaseUnknown* object) {
  return object->HasTies() && object->GetTies().HasSubscriptions();
}

}  // namespace

void RemoveCallback(YORBaseUnknown* subscriber, YORCallback callback) {
  if (!HasSubscriptions(subscriber)) return;
  if (YORBaseUnknown* const publisher = subscriber->GetTies().Publishers().Remove(callback)) {
    const YOREventHandler released = publisher->GetTies().Subscribers().Remove(callback);
  }
}

void RemoveSubscriberCallbacks(YORBaseUnknown* subscriber, const YORBaseUnknown* publisher) {
  if (!publisher || !HasSubscriptions(subscriber) || !HasSubscriptions(publisher->GetImpl())) return;
  // Either party may have thousands of subscriptions, but rarely both.
  const auto& made = std::as_const(subscriber->GetTies()).Publishers();
  const auto& received = std::as_const(publisher->GetImpl()->GetTies()).Subscribers();
  // The shorter table is read: with 3 made and 5000 received, the 3 are searched for this
  // publisher.
  const standin::FewCallbacks shared =
      made.Size() < received.Size() ? made.To(publisher->GetImpl()) : received.From(subscriber);
  for (const YORCallback callback : shared) RemoveCallback(subscriber, callback);
}

// Most publishers have no subscribers: those are not even held.
void DispatchCallbacks(YORBaseUnknown* publisher, std::string_view event, YORNotification* notification, void* data) {
  YORBaseUnknown* const object = publisher ? publisher->GetImpl() : nullptr;
  if (!object || !HasSubscriptions(object)) return;
  standin::Subscriptions& subscriptions = object->GetTies().Subscribers();
  if (subscriptions.Size() == 0) return;
  // A handler may drop the last outside reference to the publisher, whose table is still being
  // walked.
  const YORBaseUnknown_var keptAlive = object;
  subscriptions.Dispatch({event, object, notification, data});
}

YOREventBus* YOREventBus::YOREventBusInstance() { return &standin::Forever<YOREventBus>(); }
