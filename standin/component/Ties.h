#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "Quillbook/host/component.h"

struct YORBaseUnknown::Ties {
  struct Extension {
    const YORMetaClass* implementation;
    std::unique_ptr<YORBaseUnknown> object;
  };

  struct Subscription {
    YORBaseUnknown* subscriber;
    std::string_view event;  // kept for the process, as few names are used by many subscriptions
    std::shared_ptr<std::function<void(const YOREvent&)>> handler;
  };

  // Makes `extension` a part of `object`, which then owns it.
  static YORBaseUnknown* Attach(YORBaseUnknown& object, const YORMetaClass& implementation,
                                std::unique_ptr<YORBaseUnknown> extension);

  // From here on weak pointers to the object are null and it hears no event.
  void Retire();
  void DropSubscribers();

  std::vector<Extension> extensions;
  std::map<YORCallback, Subscription> subscribers;  // in the order of their arrival
  std::map<YORCallback, YORBaseUnknown*> publishers;
  std::shared_ptr<const void> lifetime;
  bool retired = false;
};

namespace standin {

// Numbers subscriptions and notification callbacks from one sequence.
YORCallback NextCallbackId();

}  // namespace standin
