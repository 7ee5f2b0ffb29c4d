// The life of documents, as the session publishes it.
#pragma once

#include <utility>

#include "Quillbook/host/documents/Document.h"

namespace YORSession {

// The publisher of the events below; null when there is no session.
YORCallbackManager* GetPtrSession();

constexpr const char* DocumentOpenedEvent() { return "DocumentOpened"; }  // it has no notification
constexpr const char* ContainerLoadedEvent() { return "DocumentLoaded"; }
constexpr const char* UUIDsReplacedEvent() { return "DocumentIdentifiersReplaced"; }

}  // namespace YORSession

// Either member may be null.
struct YORLoadContainerNotification : YORNotification {
  YORLoadContainerNotification(YORBaseUnknown_var container, YORDocument_var document)
      : YORNotification("YORLoadContainerNotification"),
        container(std::move(container)),
        document(std::move(document)) {}

  YORBaseUnknown_var container;
  YORDocument_var document;
};

// The documents have other identifiers from now on.
struct YORReplaceUUIDsNotification : YORNotification {
  explicit YORReplaceUUIDsNotification(YORListVal<YORDocument_var> documents)
      : YORNotification("YORReplaceUUIDsNotification"), documents(std::move(documents)) {}

  YORListVal<YORDocument_var> documents;
};
