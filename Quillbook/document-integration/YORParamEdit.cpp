/*
 * Offers renaming for the parameter at the end of a path, and no command for another object. The
 * condition also refuses null.
 */
#include "Quillbook/document-integration/YORParamEdit.h"

#include "Quillbook/formula-dialog/YORRymRenameCmd.h"
#include "Quillbook/host/documents/ExternalLink.h"

YORCommand* YORParamEdit::Activate(const YORPathElement& path) {
  const YORIRymParm_var parameter = path.Leaf();
  return parameter ? new YORRymRenameCmd(parameter) : nullptr;
}

int YORParamEditTIECond(YORBaseUnknown* object, const IID&) { return object && !YORQuery<YORIExternalLink>(object); }
