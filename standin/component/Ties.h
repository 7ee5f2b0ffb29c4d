#pragma once

#include <memory>

#include "Quillbook/host/component.h"
#include "standin/component/Extensions.h"
#include "standin/component/Subscriptions.h"

struct YORBaseUnknown::Ties {
  using Extension = standin::Extensions::Extension;

  // Makes `extension` a part of `object`, which then owns it.
  static YORBaseUnknown* Attach(YORBaseUnknown& object, const YORMetaClass& implementation,
                                std::unique_ptr<YORBaseUnknown> extension);

  // From here on weak pointers to the object are null and it hears no event.
  void Retire();
  void DropSubscribers();

  standin::Extensions extensions;
  standin::Subscriptions subscribers;
  standin::MadeSubscriptions publishers;
  std::shared_ptr<const void> lifetime;
  bool retired = false;
};

namespace standin {

// Numbers subscriptions and notification callbacks from one sequence.
YORCallback NextCallbackId();

}  // namespace standin
