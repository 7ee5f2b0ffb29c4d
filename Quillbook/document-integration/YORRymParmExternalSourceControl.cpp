/*
 * Decides whether an object can act as an external source link: it needs attributes and a value in
 * at least one of the three link attributes.
 */
#include "Quillbook/document-integration/YORRymParmExternalSourceControl.h"

#include "Quillbook/host/documents/ExternalLink.h"
#include "Quillbook/host/features/Attributes.h"

int YORRymParmExternalSourceControlPreCond(YORBaseUnknown* object, const IID&) {
  const auto* attributes = YORQuery<YORISpecAttrAccess>(object);
  return attributes &&
         (attributes->IsValuated(YORRYM_SPECATTR_ContextualLink) || attributes->IsValuated(YORRYM_SPECATTR_Reference) ||
          attributes->IsValuated(YORRYM_SPECATTR_RefRefLink));
}
