#pragma once

// Published on the event bus as a document leaves memory, while it is still complete. The data is the YORDocument*.
inline constexpr const char* YORDocumentUnloadingEvent = "DocumentUnloading";
