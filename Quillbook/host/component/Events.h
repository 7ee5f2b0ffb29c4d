// Events are synchronous and re-entrant. Any component can publish and subscribe, and a subscription dies with
// either party. One added during a dispatch is not called in it; one removed is skipped.
#pragma once

#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

#include "Quillbook/host/component/BaseUnknown.h"

// Says what happened, to a command's father or with an event. Two of the same name mean the same thing.
class YORNotification {
 public:
  explicit YORNotification(YORString name) : name_(std::move(name)) {}
  virtual ~YORNotification() = default;

  const YORString& Name() const { return name_; }

 private:
  YORString name_;
};

// Defines a notification class without data.
#define YOR_NOTIFICATION(Name)                                 \
  class Name : public YORNotification {                        \
   public:                                                     \
    static constexpr const char* ClassName() { return #Name; } \
    Name() : YORNotification(#Name) {}                         \
  }

struct YOREvent {
  std::string_view name;
  YORBaseUnknown* publisher = nullptr;  // the underlying object
  YORNotification* notification = nullptr;
  void* data = nullptr;
};

// Identifies a subscription or a notification callback; never 0.
using YORCallback = int;

// Makes a callable of a handler: a lambda or a member function of `owner`, with all the arguments or with none.
template <class... Arguments, class Owner, class Handler>
auto YORBindHandler(Owner* owner, Handler handler) {
  if constexpr (std::is_member_function_pointer_v<Handler>) {
    return [owner, handler]([[maybe_unused]] Arguments... arguments) {
      if constexpr (std::is_invocable_v<Handler, Owner*>) {
        return (owner->*handler)();
      } else {
        return (owner->*handler)(arguments...);
      }
    };
  } else if constexpr (std::is_invocable_v<Handler>) {
    return [handler](Arguments...) mutable { return handler(); };
  } else {
    return handler;
  }
}

// A null publisher gives no subscription, and 0.
YORCallback YORSubscribe(YORBaseUnknown* subscriber, YORBaseUnknown* publisher, std::string_view event,
                         std::function<void(const YOREvent&)> handler);

//   AddCallback(this, editor, YORFrmEditor::UIACTIVEOBJECT_CHANGECOMPLETED(), &YORParamHeader::OnChange);
template <class Subscriber, class Handler>
YORCallback AddCallback(Subscriber* subscriber, YORBaseUnknown* publisher, std::string_view event, Handler handler) {
  return YORSubscribe(subscriber, publisher, event, YORBindHandler<const YOREvent&>(subscriber, std::move(handler)));
}

// Both are harmless when the subscriptions are gone already.
void RemoveCallback(YORBaseUnknown* subscriber, YORCallback callback);
void RemoveSubscriberCallbacks(YORBaseUnknown* subscriber, const YORBaseUnknown* publisher);

void DispatchCallbacks(YORBaseUnknown* publisher, std::string_view event, YORNotification* notification = nullptr,
                       void* data = nullptr);

// A component that exists to listen.
class YOREventSubscriber : public virtual YORBaseUnknown {
  YOR_CLASS(YOREventSubscriber, YORBaseUnknown)
};

// A component that exists to publish.
class YORCallbackManager : public YOREventSubscriber {
  YOR_CLASS(YORCallbackManager, YOREventSubscriber)
  void DispatchCallbacks(std::string_view event, YORNotification* notification = nullptr, void* data = nullptr) {
    ::DispatchCallbacks(this, event, notification, data);
  }
};

// Carries the events that concern the whole process.
class YOREventBus : public YORCallbackManager {
  YOR_CLASS(YOREventBus, YORCallbackManager)
  static YOREventBus* YOREventBusInstance();
};
