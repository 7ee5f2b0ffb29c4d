#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "Quillbook/host/component.h"
#include "Quillbook/host/text.h"

namespace standin {
class CommandStack;
class Delivery;
class Loop;
}  // namespace standin

// What starting a command does to those that run.
enum class YORCommandMode {
  Exclusive = 0,  // ends them
  Shared = 1,     // suspends the active one until it has ended itself
  Undefined = 3,  // leaves them alone
};

// A command that refuses its first activation is ended.
enum class YORStatusChange { Completed = 0, Refused = 1 };

// Whether a setter acts as if the user had done it.
enum class YORNotify { No, Yes };

// Names the catalog in which a class's titles, helps and prompts are looked up before those of its bases.
// It opens a public section.
#define YOR_RESOURCES(Name, Base)                                                \
 public:                                                                         \
  YORString GetResourceFilename(int level) const override {                      \
    return level <= 0 ? YORString(#Name) : Base::GetResourceFilename(level - 1); \
  }

// Defines the accessor of a notification that a class sends.
#define YOR_SENDS(Accessor)                         \
  static YORNotification* Accessor() {              \
    static YORNotification notification(#Accessor); \
    return &notification;                           \
  }

// A node in the tree along which notifications climb: a command proper, an agent or a widget.
// Make one with `new`; the host owns it, and destroys it after RequestDelayedDestruction.
class YORCommand : public YOREventSubscriber {
  YOR_CLASS(YORCommand, YOREventSubscriber)
  using Callback = std::function<void(YORCommand* sender, YORNotification* notification, void* data)>;

  // A passive node, which the host never starts.
  explicit YORCommand(YORCommand* father = nullptr, YORString name = {});

  // A command that starts once control is back in the loop, so that its creator can still call setters.
  YORCommand(YORString name, YORCommandMode mode);

  ~YORCommand() override;

  // The event that a command publishes as it is destroyed.
  static constexpr const char* Delete() { return "CommandDeletion"; }

  const YORString& GetName() const { return name_; }
  YORCommand* GetFather() const { return father_; }
  void SetFather(YORCommand* father);

  // Called at the start and after each suspension.
  virtual YORStatusChange Activate(YORCommand* from, YORNotification* notification);
  virtual YORStatusChange Desactivate(YORCommand* from, YORNotification* notification);

  // Called exactly once at every end, OK included. It rolls nothing back.
  virtual YORStatusChange Cancel(YORCommand* from, YORNotification* notification);

  // Ends and destroys the command from the loop. It may be asked twice, or from a constructor.
  void RequestDelayedDestruction();
  bool IsDestructionRequested() const { return destructionRequested_; }

  // Runs `callback` when a notification of that name from `sender` climbs to this command. A null sender stands for
  // any. A sender that binds its own notification holds it: it goes further only when the sender sends it on.
  YORCallback AddAnalyseNotificationCB(YORCommand* sender, const YORString& notificationName, Callback callback,
                                       void* data = nullptr);
  void RemoveAnalyseNotificationCB(YORCallback callback);

  // The short way to bind. The handler is a lambda or a member function, with the arguments of Callback or none:
  //   On(this, GetDiaOKNotification(), &YORListDialog2::Ok);
  template <class Handler>
  YORCallback On(YORCommand* sender, const YORNotification* notification, Handler handler, void* data = nullptr) {
    return AddAnalyseNotificationCB(sender, notification->Name(), Bound<YORCommand*, YORNotification*, void*>(handler),
                                    data);
  }

  // Binds what a widget is mainly for: a push, a change of state, a committed text, a selection.
  //   On(addButton_, &YORListDialog2::Add);
  template <class Widget, class Handler>
  YORCallback On(Widget* widget, Handler handler) {
    return On(widget, Widget::GetMainNotification(), handler);
  }

  // Lets the notification climb from `recipient` upwards, with this command as its sender.
  void SendNotification(YORCommand* recipient, YORNotification* notification);
  void SendToFather(YORNotification* notification) { SendNotification(GetFather(), notification); }

  // Announces something new about this command, starting with its own callbacks. Widgets use it for user actions.
  void Notify(YORNotification* notification);

  // The catalog at that level of the class's resource chain, most derived first; empty beyond the last.
  virtual YORString GetResourceFilename(int level) const;
  YORString GetResourceClass(int level) const { return GetResourceFilename(level); }
  bool IsOtherResourceFile(int level) const { return GetResourceFilename(level).empty(); }
  std::optional<YORUnicodeString> FindResource(std::string_view key) const;

 protected:
  // A callable of a lambda, or of a member function of the derived class.
  template <class... Arguments, class Member, class Class>
  auto Bound(Member Class::*member) {
    return YORBindHandler<Arguments...>(static_cast<Class*>(this), member);
  }
  template <class... Arguments, class Handler>
  auto Bound(Handler handler) {
    return YORBindHandler<Arguments...>(this, std::move(handler));
  }

  // Gives up the reference with which the command was made, once.
  void Disown();

 private:
  friend class standin::Delivery;
  friend class standin::Loop;

  struct Binding {
    YORCallback id;
    std::optional<YORWeak<YORCommand>> sender;
    YORString notificationName;
    std::shared_ptr<Callback> callback;
    void* data;
  };

  YORString name_;
  YORWeak<YORCommand> father_;
  std::vector<Binding> bindings_;
  bool destructionRequested_ = false;
  bool owned_ = true;
};

// Asks for the delayed destruction of a command, agent or widget, if there is one, and forgets it.
template <class Pointer>
void YORDiscard(Pointer& command) {
  if (command) command->RequestDelayedDestruction();
  command = nullptr;
}

class YORCommandSelector {
 public:
  static YORCommandSelector* GetDefaultCommandSelectorInstance();

  // The command that the user is in; null when none runs.
  YORCommand* GetActivatedCommand() const;
};
