#pragma once

#include "Quillbook/host/component.h"

// Published on the event bus as a document leaves memory, while it is still complete. The data is the YORDocument*.
inline constexpr const char* YORDocumentUnloadingEvent = "DocumentUnloading";

// What a document answers. It publishes its events itself.
YOR_HANDLE(YORIDocEvents);
class YORIDocEvents : public virtual YORBaseUnknown {
  YOR_INTERFACE(YORIDocEvents)
  // Sent once changes have been taken back, or made again.
  static constexpr const char* UndoRedoEvent() { return "DocumentUndoRedo"; }
};

namespace YORRymParmServices {
// Published by the main application, under the notification's name, when a reference product is renamed.
YORNotification* GetPartNumberModifNotification();
}  // namespace YORRymParmServices
