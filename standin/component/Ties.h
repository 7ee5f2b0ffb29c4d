#pragma once

#include <memory>
#include <new>

#include "Quillbook/host/component.h"
#include "standin/component/Extensions.h"
#include "standin/component/Subscriptions.h"

// Most objects that have ties have extensions or are held weakly; fewer take part in events, whose tables are
// therefore made with the first subscription. An object whose first tie is a subscription gets both in one block.
struct YORBaseUnknown::Ties {
  using Extension = standin::Extension;

  Ties() = default;
  Ties(const Ties&) = delete;
  Ties& operator=(const Ties&) = delete;
  ~Ties();

  // The ties of `object`; those made here hold the tables of its events in their own block.
  static Ties& ForEvents(const YORBaseUnknown& object);

  // Ties made together with their tables are let go with them.
  static void operator delete(Ties* ties, std::destroying_delete_t);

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
  struct WithEventTables;

  EventTables& Events() { return events_ ? *events_ : MakeEvents(); }
  EventTables& MakeEvents();

  bool eventsInBlock_ = false;     // the tables lie in the ties' own block
  EventTables* events_ = nullptr;  // owned
};

namespace standin {

// Numbers subscriptions and notification callbacks from one sequence.
YORCallback NextCallbackId();

}  // namespace standin
