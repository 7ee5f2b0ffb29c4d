#include "Quillbook/document-integration/YORParamEdit.h"

#include "Quillbook/host/documents/ExternalLink.h"

int YORParamEditTIECond(YORBaseUnknown* object, const IID&) { return object && !YORQuery<YORIExternalLink>(object); }
