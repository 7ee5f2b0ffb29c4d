#pragma once

#include "Quillbook/host/documents/LinkObjects.h"

// A parameter, as something that may point into another document.
class YOREVudXDLPointingObject : public YORIXDLPointingObject {
 public:
  HRESULT OnDocumentOpenForRestore() override;
  HRESULT OnLinkStatusChanged() override;
  HRESULT OnPointedDocumentUnloaded() override { return S_OK; }
};
