// Events are synchronous and re-entrant. Any component can publish and subscribe, and a subscription dies with
// either party. One added during a dispatch is not called in it; one removed is skipped.
#pragma once

#include <cstddef>
#include <new>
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

// Calls a handler of events. One whose captures are small, as most are, is held in place, so that a subscription
// needs no memory of its own.
class YOREventHandler {
 public:
  YOREventHandler() = default;
  template <class Handler>
  requires(!std::is_same_v<std::decay_t<Handler>, YOREventHandler> &&
           std::is_invocable_v<std::decay_t<Handler>&, const YOREvent&>)
      YOREventHandler(Handler&& handler) {  // not explicit: any lambda of the right form is a handler
    using Held = std::decay_t<Handler>;
    if constexpr (kFitsInPlace<Held>) {
      ::new (static_cast<void*>(storage_)) Held(std::forward<Handler>(handler));
      kind_ = &kInPlace<Held>;
    } else {
      ::new (static_cast<void*>(storage_)) Held*(new Held(std::forward<Handler>(handler)));
      kind_ = &kOnHeap<Held>;
    }
  }
  YOREventHandler(YOREventHandler&& other) noexcept { TakeFrom(other); }
  YOREventHandler& operator=(YOREventHandler&& other) noexcept {
    if (this != &other) {
      Reset();
      TakeFrom(other);
    }
    return *this;
  }
  ~YOREventHandler() { Reset(); }

  explicit operator bool() const { return kind_ != nullptr; }
  void operator()(const YOREvent& event) { kind_->call(storage_, event); }

  void Reset() {
    if (const Kind* const kind = std::exchange(kind_, nullptr)) kind->destroy(storage_);
  }

 private:
  static constexpr std::size_t kRoomInPlace = 4 * sizeof(void*);  // a member function and its object, or four refs

  struct Kind {
    void (*call)(void* handler, const YOREvent& event);
    void (*move)(void* from, void* to);
    void (*destroy)(void* handler);
  };

  template <class Held>
  static constexpr bool kFitsInPlace = sizeof(Held) <= kRoomInPlace &&
                                       alignof(Held) <= alignof(void*) && std::is_nothrow_move_constructible_v<Held>;

  template <class Held>
  static constexpr Kind kInPlace{
      [](void* handler, const YOREvent& event) { static_cast<void>((*static_cast<Held*>(handler))(event)); },
      [](void* from, void* to) {
        ::new (to) Held(std::move(*static_cast<Held*>(from)));
        static_cast<Held*>(from)->~Held();
      },
      [](void* handler) { static_cast<Held*>(handler)->~Held(); }};

  template <class Held>
  static constexpr Kind kOnHeap{
      [](void* handler, const YOREvent& event) { static_cast<void>((**static_cast<Held**>(handler))(event)); },
      [](void* from, void* to) { ::new (to) Held*(*static_cast<Held**>(from)); },
      [](void* handler) { delete *static_cast<Held**>(handler); }};

  void TakeFrom(YOREventHandler& other) noexcept {
    if (!other.kind_) return;
    other.kind_->move(other.storage_, storage_);
    kind_ = std::exchange(other.kind_, nullptr);
  }

  alignas(void*) unsigned char storage_[kRoomInPlace];
  const Kind* kind_ = nullptr;
};

// A null publisher gives no subscription, and 0.
YORCallback YORSubscribe(YORBaseUnknown* subscriber, YORBaseUnknown* publisher, std::string_view event,
                         YOREventHandler handler);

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
