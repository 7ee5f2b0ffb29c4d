/*
 * Registers an event extension without behaviour of its own for parts and products, and hands out
 * one notification.
 */
#include "Quillbook/host/documents/DocumentEvents.h"

#include "Quillbook/host/component/Dictionary.h"

namespace {

class DocumentEvents : public YORIDocEvents {};

}  // namespace

YOR_REGISTER_CLASS(DocumentEvents, CodeExtension, YORBaseUnknown, "YORPart", "YORProduct");
YOR_REGISTER_TIE(DocumentEvents, YORIDocEvents);

YORNotification* YORRymParmServices::GetPartNumberModifNotification() {
  // Made on the first call and shared by later ones, so callers must not delete it.
  static YORNotification notification("YORNotification");
  return &notification;
}
