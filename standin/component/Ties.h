#pragma once

#include <memory>

#include "Quillbook/host/component.h"
#include "standin/component/Extensions.h"
#include "standin/component/Subscriptions.h"

// Most objects that have ties have extensions or are held weakly; fewer take part in events, whose tables are
// therefore apart, made with the first subscription.
struct YORBaseUnknown::Ties {
  using Extension = standin::Extensions::Extension;

  // Makes `extension` a part of `object`, which then owns it.
  static YORBaseUnknown* Attach(YORBaseUnknown& object, const YORMetaClass& implementation,
                                std::unique_ptr<YORBaseUnknown> extension);

  // From here on weak pointers to the object are null and it hears no event.
  void Retire();
  void DropSubscribers();

  // The subscriptions to the object and those that it made; the tables are made on first use, and read as empty
  // without it.
  standin::Subscriptions& Subscribers() { return Events().subscribers; }
  const standin::Subscriptions& Subscribers() const;
  standin::MadeSubscriptions& Publishers() { return Events().publishers; }
  const standin::MadeSubscriptions& Publishers() const;
  bool HasSubscriptions() const { return events_ != nullptr; }

  standin::Extensions extensions;
  std::shared_ptr<const void> lifetime;
  bool retired = false;

 private:
  struct EventTables {
    standin::Subscriptions subscribers;
    standin::MadeSubscriptions publishers;
  };

  EventTables& Events();

  std::unique_ptr<EventTables> events_;
};

namespace standin {

// Numbers subscriptions and notification callbacks from one sequence.
YORCallback NextCallbackId();

}  // namespace standin
