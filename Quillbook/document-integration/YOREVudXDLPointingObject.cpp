/*
 * Redraws the parameter when its link changes. When its document is opened for restore, the
 * listener's ramasse_miettes and the DocumentRead notification come before that redraw.
 */
#include "Quillbook/document-integration/YOREVudXDLPointingObject.h"

#include "Quillbook/document-integration/PseudoOsmLinkListener.h"

HRESULT YOREVudXDLPointingObject::OnDocumentOpenForRestore() {
  PseudoOsmLinkListener::Trace("PseudoOsmLinkListener::OnDocumentOpenForRestore");
  PseudoOsmLinkListener::Instance()->ramasse_miettes();
  YORRymNotifyParameter(this, YORExternalEvent::DocumentRead);
  return OnLinkStatusChanged();
}

HRESULT YOREVudXDLPointingObject::OnLinkStatusChanged() {
  YORRedraw(this);
  return S_OK;
}
